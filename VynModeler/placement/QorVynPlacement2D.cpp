#include "QorVynPlacement2D.h"

#include "QorZebPositioningToolbox.h"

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
