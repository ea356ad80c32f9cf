// Writes a 2D placement into the six coefficients of a 2D transformation (the layout of
// QorMathTransformation2D: c1, c2 image of X; c3, c4 image of Y; c5, c6 translation).
//
// The coefficients stand for p -> s·R(a)·p + t: a uniform scale s, a rotation a about the origin
// and a translation t. Each operation sets one of the three and keeps the other two, so the calls
// may come in any order. The scale is taken as the length of the first axis: a negative scale
// cannot be told from a positive one with a half turn, and the rotation of a zero scale is lost.
#pragma once

#include "QorOMTypes.h"

class QOR_OM_EXPORT QorZebPositioningToolbox {
 public:
  /// t = (iX, iY); E_INVALIDARG for a null array.
  static HRESULT SetTranslation(double* ioCoef, double iX, double iY);
  /// a = iRadians, keeping s and t; E_INVALIDARG for a null array.
  static HRESULT SetRotation(double* ioCoef, double iRadians);
  /// s = iScale, keeping a and t; E_INVALIDARG for a null array.
  static HRESULT SetScale(double* ioCoef, double iScale);
};
