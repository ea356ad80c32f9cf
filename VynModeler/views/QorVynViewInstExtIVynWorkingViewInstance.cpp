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
  if (Differs(iMakeup.x, current.x) || Differs(iMakeup.y, current.y)) {
    if (VYN_FAILED_HR(positioning->SetOrigin(QorMathPoint2D(iMakeup.x, iMakeup.y)), "")) return E_UNEXPECTED;
  }
  if (Differs(iMakeup.angle, current.angle)) {
    if (VYN_FAILED_HR(positioning->SetAngle(iMakeup.angle), "")) return E_UNEXPECTED;
  }
  if (Differs(iMakeup.scale, current.scale)) {
    if (VYN_FAILED_HR(positioning->SetScale(iMakeup.scale), "")) return E_UNEXPECTED;
  }
  return S_OK;
}
