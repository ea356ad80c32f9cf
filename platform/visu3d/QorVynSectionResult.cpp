/*
 * Holds the inputs of a section cut and makes its capping representation on demand. The capture
 * and bag must be set before Run; the capture is held weakly, the bag and the capping by reference
 * until the result dies.
 */
#include "QorVynSectionResult.h"

#include "QorOMRecorder.h"

#include <string>

QorVynSectionResult::QorVynSectionResult() = default;
QorVynSectionResult::~QorVynSectionResult() {
  if (m_bag) m_bag->Release();
  if (m_capping) m_capping->Release();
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
  // The new bag is referenced before the old one is released, because both may be the same bag
  // with no other owner.
  if (iBag) iBag->AddRef();
  if (m_bag) m_bag->Release();
  m_bag = iBag;
}
HRESULT QorVynSectionResult::Run() {
  // The strong handle keeps the capture alive throughout the run.
  QorBaseUnknown_var capture = m_capture.Get();
  QorOMRecorder::Record("section",
                        "Run(" + QorOMRecorder::Label(capture) + ", " + std::to_string(m_profile.size()) + " pair(s))");
  if (!capture || !m_bag) return E_FAIL;
  // A later run reuses the capping already made, so a pointer lent by GetCappingRep stays valid.
  if (!m_capping) {
    m_capping = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
    if (m_capping) QorOMRecorder::SetLabel(m_capping, "capping of " + QorOMRecorder::Label(capture));
  }
  return S_OK;
}
