#include "QorVynSectionResult.h"

#include "QorOMRecorder.h"

#include <string>

QorVynSectionResult::QorVynSectionResult() = default;
QorVynSectionResult::~QorVynSectionResult() {
  if (m_bag) m_bag->Release();
}
void QorVynSectionResult::Release() {
  if (--m_count == 0) delete this;
}
void QorVynSectionResult::SetCapture(QorBaseUnknown* iCapture) { m_capture = iCapture ? iCapture->GetImpl() : nullptr; }
void QorVynSectionResult::SetSectionDressUpSpecMgr(QorBaseUnknown* iDressUp) {
  m_dressUp = iDressUp ? iDressUp->GetImpl() : nullptr;
}
void QorVynSectionResult::SetParams(const QorMathPlane* iPlane, const QorVynSectionProfile& iProfile, Qor3DBagRep* iBag,
                                    int, int) {
  m_hasPlane = iPlane != nullptr;
  if (iPlane) m_plane = *iPlane;
  m_profile = iProfile;
  if (iBag) iBag->AddRef();
  if (m_bag) m_bag->Release();
  m_bag = iBag;
}
HRESULT QorVynSectionResult::Run() {
  QorBaseUnknown_var capture = m_capture.Get();
  QorOMRecorder::Record("section",
                        "Run(" + QorOMRecorder::Label(capture) + ", " + std::to_string(m_profile.size()) + " pair(s))");
  return capture && m_bag ? S_OK : E_FAIL;
}
