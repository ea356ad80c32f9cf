// The composed 2D transformation of a placement: scale, then rotation about the origin, then the
// translation, written with the platform's positioning toolbox.
#pragma once

#include "QorMathTransformation2D.h"

struct QorVynPlacement2D {
  /// p -> iScale·R(iRadians)·p + (iX, iY).
  static QorMathTransformation2D Compose(double iX, double iY, double iRadians, double iScale);
};
