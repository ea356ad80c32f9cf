#include "QorVynViewInstanceExtIZebPosition2D.h"

#include "QorVynCheck.h"
#include "QorVynPlacement2D.h"
#include "QorVynRegistration.h"

#include "QorIVynCoreViewInstance.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstanceExtIZebPosition2D, TypeOfClass_StatelessExtension, QorIZebPosition2D,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIZebPosition2D, QorVynViewInstanceExtIZebPosition2D)

QorVynViewInstanceExtIZebPosition2D::QorVynViewInstanceExtIZebPosition2D() = default;
QorVynViewInstanceExtIZebPosition2D::~QorVynViewInstanceExtIZebPosition2D() = default;

QorMathTransformation2D QorVynViewInstanceExtIZebPosition2D::Get2DObjectTransfo() {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return QorMathTransformation2D();
  // A failed answer leaves its starting value.
  double x = 0.0, y = 0.0, radians = 0.0, scale = 1.0;
  Get2DObjectPosition(x, y);
  Get2DObjectRotation(radians);
  Get2DObjectScale(scale);
  return QorVynPlacement2D::Compose(x, y, radians, scale);
}

HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectPosition(double& oX, double& oY) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oX = core->GetX();
  oY = core->GetY();
  return S_OK;
}

HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectRotation(double& oRadians) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oRadians = core->GetAngle();
  return S_OK;
}

unsigned char QorVynViewInstanceExtIZebPosition2D::ApplyRotation() { return 1; }

HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectScale(double& oScale) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oScale = core->GetScale();
  return S_OK;
}

unsigned char QorVynViewInstanceExtIZebPosition2D::ApplyScale() { return 1; }
