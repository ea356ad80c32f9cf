// The composed 2D transformation of a placement: scale, then rotation about the origin, then the
// translation, written with the platform's positioning toolbox.
#pragma once

#include "QorMathTransformation2D.h"
#include "QorOMTypes.h"

class QorBaseUnknown;

struct QorVynPlacement2D {
  /// p -> iScale·R(iRadians)·p + (iX, iY).
  static QorMathTransformation2D Compose(double iX, double iY, double iRadians, double iScale);

  // The 2D position answers of an object placed through its core view instance (view instances and
  // capture instances): without one, "NULL handler" and E_UNEXPECTED (the identity for the
  // transformation). The rotation is the core's radians, unconverted.
  static QorMathTransformation2D CoreTransformation(QorBaseUnknown* iPlaced);
  static HRESULT CorePosition(QorBaseUnknown* iPlaced, double& oX, double& oY);
  static HRESULT CoreRotation(QorBaseUnknown* iPlaced, double& oRadians);
  static HRESULT CoreScale(QorBaseUnknown* iPlaced, double& oScale);
};
