#include "views/QorVynViewInstExtIVynWorkingViewInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIRyxViewPositioning.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstExtIVynWorkingViewInstance, TypeOfClass_DataExtension, QorBaseUnknown,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynWorkingViewInstance, QorVynViewInstExtIVynWorkingViewInstance)

QorVynViewInstExtIVynWorkingViewInstance::QorVynViewInstExtIVynWorkingViewInstance() = default;
QorVynViewInstExtIVynWorkingViewInstance::~QorVynViewInstExtIVynWorkingViewInstance() = default;

QorVynMakeup QorVynViewInstExtIVynWorkingViewInstance::GetMakeup() {
  QorVynMakeup makeup;
  makeup.scale = -1.0;  // not read
  QorIRyxViewPositioning_var positioning(this);
  if (VYN_NULL(positioning, "NULL handler")) return makeup;
  QorMathPoint2D origin = positioning->GetOrigin();
  makeup.x = origin.GetX();
  makeup.y = origin.GetY();
  makeup.angle = positioning->GetAngle();
  makeup.scale = positioning->GetScale();
  return makeup;
}

namespace {
// Exact comparison; a value that is not a number always differs.
bool Differs(double iNew, double iCurrent) { return !(iNew == iCurrent); }
}  // namespace

HRESULT QorVynViewInstExtIVynWorkingViewInstance::SetMakeup(const QorVynMakeup& iMakeup) {
  if (!iMakeup.IsValidVynViewMakeup()) return E_FAIL;
  QorVynMakeup current = GetMakeup();
  QorIRyxViewPositioning_var positioning(this);
  if (VYN_NULL(positioning, "NULL handler")) return E_UNEXPECTED;
  const bool newOrigin = Differs(iMakeup.x, current.x) || Differs(iMakeup.y, current.y);
  const bool newAngle = Differs(iMakeup.angle, current.angle);
  const bool newScale = Differs(iMakeup.scale, current.scale);

  // All of the make-up or none of it: when a write fails, the values written before it are put back
  // through the same positioning (so that its announcements follow), the latest first. The origin is
  // put back after its own failed write too, since it is written as two coordinates.
  enum Step { Origin, Angle, Scale };
  auto failAt = [&](Step iFailed) {
    bool restored = true;
    if (iFailed > Angle && newAngle) restored = SUCCEEDED(positioning->SetAngle(current.angle)) && restored;
    if (newOrigin) restored = SUCCEEDED(positioning->SetOrigin(QorMathPoint2D(current.x, current.y))) && restored;
    VYN_FALSE(restored, "Internal error");
    return E_UNEXPECTED;
  };
  if (newOrigin && VYN_FAILED_HR(positioning->SetOrigin(QorMathPoint2D(iMakeup.x, iMakeup.y)), ""))
    return failAt(Origin);
  if (newAngle && VYN_FAILED_HR(positioning->SetAngle(iMakeup.angle), "")) return failAt(Angle);
  if (newScale && VYN_FAILED_HR(positioning->SetScale(iMakeup.scale), "")) return failAt(Scale);
  return S_OK;
}
