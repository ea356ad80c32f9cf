/*
 * Builds 2D transformations from a position, an angle in radians and a scale, and reads these
 * values from an object's core view instance. CoreTransformation feeds all of them to Compose; the
 * other Core functions hand out single values.
 */
#include "placement/QorVynPlacement2D.h"

#include "frame/QorVynCheck.h"

#include "QorIVynCoreViewInstance.h"
#include "QorZebPositioningToolbox.h"

// For (10, 20), a quarter turn and scale 2 the coefficients are 0, 2, -2, 0, 10, 20: the two
// columns of the scaled rotation, then the translation. The point (1, 0) goes to (10, 22).
QorMathTransformation2D QorVynPlacement2D::Compose(double iX, double iY, double iRadians, double iScale) {
  QorMathTransformation2D transformation;
  double coef[6];
  transformation.GetCoef(coef);
  QorZebPositioningToolbox::SetTranslation(coef, iX, iY);
  QorZebPositioningToolbox::SetRotation(coef, iRadians);
  QorZebPositioningToolbox::SetScale(coef, iScale);
  transformation.SetCoef(coef);
  return transformation;
}

QorMathTransformation2D QorVynPlacement2D::CoreTransformation(QorBaseUnknown* iPlaced) {
  QorIVynCoreViewInstance_var core(iPlaced);
  if (VYN_NULL(core, "NULL handler")) return QorMathTransformation2D();
  return Compose(core->GetX(), core->GetY(), core->GetAngle(), core->GetScale());
}

// Both outputs are written only after the check, so a failure leaves the caller's values alone.
HRESULT QorVynPlacement2D::CorePosition(QorBaseUnknown* iPlaced, double& oX, double& oY) {
  QorIVynCoreViewInstance_var core(iPlaced);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oX = core->GetX();
  oY = core->GetY();
  return S_OK;
}

HRESULT QorVynPlacement2D::CoreRotation(QorBaseUnknown* iPlaced, double& oRadians) {
  QorIVynCoreViewInstance_var core(iPlaced);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oRadians = core->GetAngle();
  return S_OK;
}

HRESULT QorVynPlacement2D::CoreScale(QorBaseUnknown* iPlaced, double& oScale) {
  QorIVynCoreViewInstance_var core(iPlaced);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oScale = core->GetScale();
  return S_OK;
}
