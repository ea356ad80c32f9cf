/*
 * Answers 2D placement queries by passing this object to QorVynPlacement2D, which does the
 * reading. The extension is declared stateless and has no fields, so anything remembered between
 * calls must live elsewhere. The two Apply answers are constants.
 */
#include "placement/QorVynViewInstanceExtIZebPosition2D.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynPlacement2D.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstanceExtIZebPosition2D, TypeOfClass_StatelessExtension, QorIZebPosition2D,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIZebPosition2D, QorVynViewInstanceExtIZebPosition2D)

QorVynViewInstanceExtIZebPosition2D::QorVynViewInstanceExtIZebPosition2D() = default;
QorVynViewInstanceExtIZebPosition2D::~QorVynViewInstanceExtIZebPosition2D() = default;

QorMathTransformation2D QorVynViewInstanceExtIZebPosition2D::Get2DObjectTransfo() {
  return QorVynPlacement2D::CoreTransformation(this);
}

HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectPosition(double& oX, double& oY) {
  return QorVynPlacement2D::CorePosition(this, oX, oY);
}

// In radians, unlike QorVynViewPositioningAdapter::GetAngle, which converts: a stored quarter turn
// is about 1.5708 here and 90 there.
HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectRotation(double& oRadians) {
  return QorVynPlacement2D::CoreRotation(this, oRadians);
}

// Does not depend on the stored angle: the answer is 1 even for a rotation of 0.
unsigned char QorVynViewInstanceExtIZebPosition2D::ApplyRotation() { return 1; }

HRESULT QorVynViewInstanceExtIZebPosition2D::Get2DObjectScale(double& oScale) {
  return QorVynPlacement2D::CoreScale(this, oScale);
}

// Likewise constant, also when the scale is 1.
unsigned char QorVynViewInstanceExtIZebPosition2D::ApplyScale() { return 1; }
