// A direction of the plane: a vector of length 1.
#pragma once

#include "QorMathVector2D.h"

/// Built from any non-null vector, which it normalises. Built from a null vector it stays null
/// (0, 0) and `IsValid` answers false: a null vector has no direction.
class QOR_OM_EXPORT QorMathDirection2D : public QorMathVector2D {
 public:
  /// The direction of the X axis.
  QorMathDirection2D() : QorMathVector2D(1.0, 0.0) {}
  QorMathDirection2D(double iX, double iY);
  explicit QorMathDirection2D(const QorMathVector2D& iVector);
  /// The direction (cos a, sin a) of an angle in radians.
  static QorMathDirection2D FromAngle(double iRadians);

  bool IsValid() const { return !IsNull(); }
  /// The direction turned by a quarter turn counter-clockwise.
  QorMathDirection2D GetNormal() const;
};
