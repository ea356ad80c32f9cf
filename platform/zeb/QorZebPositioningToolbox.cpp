#include "QorZebPositioningToolbox.h"

#include <cmath>

HRESULT QorZebPositioningToolbox::SetTranslation(double* ioCoef, double iX, double iY) {
  if (!ioCoef) return E_INVALIDARG;
  ioCoef[4] = iX;
  ioCoef[5] = iY;
  return S_OK;
}

HRESULT QorZebPositioningToolbox::SetRotation(double* ioCoef, double iRadians) {
  if (!ioCoef) return E_INVALIDARG;
  double scale = std::hypot(ioCoef[0], ioCoef[1]);
  double c = std::cos(iRadians), s = std::sin(iRadians);
  ioCoef[0] = scale * c;
  ioCoef[1] = scale * s;
  ioCoef[2] = -scale * s;
  ioCoef[3] = scale * c;
  return S_OK;
}

HRESULT QorZebPositioningToolbox::SetScale(double* ioCoef, double iScale) {
  if (!ioCoef) return E_INVALIDARG;
  double angle = std::atan2(ioCoef[1], ioCoef[0]);
  double c = std::cos(angle), s = std::sin(angle);
  ioCoef[0] = iScale * c;
  ioCoef[1] = iScale * s;
  ioCoef[2] = -iScale * s;
  ioCoef[3] = iScale * c;
  return S_OK;
}
