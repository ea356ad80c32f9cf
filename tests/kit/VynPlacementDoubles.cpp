/*
 * Takes away or breaks the scale-status access of the types in kViewTypes, and picks matrix
 * dispatches out of the recorder's texts. Refusals belong to one QorVynPlacementNeighbours object,
 * while the failing access is a double shared by the whole program, so the static switch works
 * without an object and the destructor has to turn it off.
 */
#include "VynPlacementDoubles.h"

#include "QorIVynScaleStatusAccess.h"
#include "QorOMRecorder.h"

namespace {
VynKit::Doubles& FailingScaleStatusAccess() {
  static VynKit::Doubles doubles;
  return doubles;
}
const char* const kViewTypes[] = {"PCCMemVYNView", "PCCMemVYNCapture", "PCCMemMBDView", "PCCMemLocationPlanView"};
}  // namespace

// The scale-status access of views while it is made to fail.
class QorVynTestFailingScaleStatusAccess : public QorIVynScaleStatusAccess {
  QOR_DECLARE_CLASS(QorVynTestFailingScaleStatusAccess)
 public:
  HRESULT GetScaleStatus(bool&) override { return E_FAIL; }
  HRESULT SetScaleStatus(const bool&) override { return E_FAIL; }
};
QOR_IMPLEMENT_CLASS(QorVynTestFailingScaleStatusAccess, TypeOfClass_StatelessExtension, QorIVynScaleStatusAccess,
                    "QorVynTestNone")

QorVynPlacementNeighbours::QorVynPlacementNeighbours(bool iViewScaleStatusAccess) {
  if (!iViewScaleStatusAccess)
    for (const char* type : kViewTypes) m_doubles.Refuse(type, IID_QorIVynScaleStatusAccess);
}

QorVynPlacementNeighbours::~QorVynPlacementNeighbours() { FailViewScaleStatusAccess(false); }

void QorVynPlacementNeighbours::FailViewScaleStatusAccess(bool iFail) {
  // Cleared for both values, so calling twice with true still installs the double once per type,
  // and false only removes it.
  FailingScaleStatusAccess().Clear();
  if (iFail)
    for (const char* type : kViewTypes)
      FailingScaleStatusAccess().Add<QorIVynScaleStatusAccess, QorVynTestFailingScaleStatusAccess>(type);
}

std::vector<std::string> QorVynPlacementMatrixDispatches() {
  std::vector<std::string> found;
  // The rfind from position 0 tests only the start of the text. "Dispatch(View.1,
  // QorZebModifyMatrix)" is kept; a text with another beginning or another modification is not.
  for (const std::string& text : QorOMRecorder::Texts("modelevent"))
    if (text.rfind("Dispatch(", 0) == 0 && text.find("QorZebModifyMatrix") != std::string::npos) found.push_back(text);
  return found;
}
