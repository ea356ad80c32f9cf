/*
 * Keeps the placement of a sheet instance as four members and serves it through two interfaces.
 * Setters store what they get, and the reads of both interfaces come from the same members, so a
 * change through one shows at once in the other. The angle is stored in degrees and turned into
 * radians only on the way out to the 2D position interface, whose transformation is composed
 * afresh at each call.
 */
#include "placement/QorEVynSheetPositioning.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynPlacement2D.h"

#include "QorMathConstants.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetPositioning, TypeOfClass_DataExtension, QorIRyxViewPositioning,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIRyxViewPositioning, QorEVynSheetPositioning)
VYN_REGISTER_TIE(QorIZebPosition2D, QorEVynSheetPositioning)

QorEVynSheetPositioning::QorEVynSheetPositioning() = default;
QorEVynSheetPositioning::~QorEVynSheetPositioning() = default;

QorMathPoint2D QorEVynSheetPositioning::GetOrigin() { return QorMathPoint2D(m_x, m_y); }

HRESULT QorEVynSheetPositioning::SetOrigin(const QorMathPoint2D& iOrigin) {
  m_x = iOrigin.GetX();
  m_y = iOrigin.GetY();
  return S_OK;
}

double QorEVynSheetPositioning::GetAngle() { return m_angle; }

HRESULT QorEVynSheetPositioning::SetAngle(double iDegrees) {
  // Stored as given, without reduction to one turn: 370 is read back as 370.
  m_angle = iDegrees;
  return S_OK;
}

double QorEVynSheetPositioning::GetScale() { return m_scale; }

HRESULT QorEVynSheetPositioning::SetScale(double iScale) {
  m_scale = iScale;
  return S_OK;
}

QorIHvlParm_var QorEVynSheetPositioning::GetXAsLiteral() {
  // The numbers are plain doubles with no parameter behind them. All four literal getters write a
  // check line and return an empty handle, which a caller has to test.
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorEVynSheetPositioning::GetYAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorEVynSheetPositioning::GetAngleAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorEVynSheetPositioning::GetScaleAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

// The pointer is not touched, so null is accepted as well, and removing an observer that was never
// added also succeeds.
HRESULT QorEVynSheetPositioning::AddViewPosObserver(QorIRyxViewPositioningObserver*) { return S_OK; }

HRESULT QorEVynSheetPositioning::RemoveViewPosObserver(QorIRyxViewPositioningObserver*) { return S_OK; }

HRESULT QorEVynSheetPositioning::GetAngle(double& oDegrees) {
  // Goes through the virtual getter, so a derived class that overrides it changes both forms.
  oDegrees = GetAngle();
  return S_OK;
}

HRESULT QorEVynSheetPositioning::GetScale(double& oScale) {
  oScale = GetScale();
  return S_OK;
}

HRESULT QorEVynSheetPositioning::GetPosition(double& oX, double& oY) {
  oX = m_x;
  oY = m_y;
  return S_OK;
}

HRESULT QorEVynSheetPositioning::SetPosition(double iX, double iY) {
  m_x = iX;
  m_y = iY;
  return S_OK;
}

QorMathTransformation2D QorEVynSheetPositioning::Get2DObjectTransfo() {
  // The parts are gathered through the virtual operations below, with the rotation already in
  // radians as Compose is given it. For (10, 20), 90 degrees and scale 2, the point (1, 0) goes to
  // (10, 22).
  double x = 0.0, y = 0.0, radians = 0.0, scale = 1.0;
  Get2DObjectPosition(x, y);
  Get2DObjectRotation(radians);
  Get2DObjectScale(scale);
  return QorVynPlacement2D::Compose(x, y, radians, scale);
}

HRESULT QorEVynSheetPositioning::Get2DObjectPosition(double& oX, double& oY) { return GetPosition(oX, oY); }

HRESULT QorEVynSheetPositioning::Get2DObjectRotation(double& oRadians) {
  oRadians = m_angle * QorDegToRad;
  return S_OK;
}

// Answers 1 whatever the angle, also at 0; ApplyScale does the same for the scale.
unsigned char QorEVynSheetPositioning::ApplyRotation() { return 1; }

HRESULT QorEVynSheetPositioning::Get2DObjectScale(double& oScale) {
  oScale = m_scale;
  return S_OK;
}

unsigned char QorEVynSheetPositioning::ApplyScale() { return 1; }
