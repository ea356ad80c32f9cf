// A direction of space: a vector of length 1.
#pragma once

#include "QorMathVector.h"

/// Built from any non-null vector, which it normalises; from a null vector it stays (0, 0, 0) and
/// `IsValid` answers false.
class QOR_OM_EXPORT QorMathDirection : public QorMathVector {
 public:
  /// The direction of the X axis.
  QorMathDirection() : QorMathVector(1.0, 0.0, 0.0) {}
  QorMathDirection(double iX, double iY, double iZ);
  explicit QorMathDirection(const QorMathVector& iVector);
  bool IsValid() const { return !IsNull(); }
};
