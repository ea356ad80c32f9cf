// An affine transformation of the plane, kept as six coefficients.
//
// Layout of the coefficients c1..c6 (indices 0..5 of the arrays):
//   c1, c2  image of the X axis (first column of the linear part)
//   c3, c4  image of the Y axis (second column)
//   c5, c6  translation
// so that a point (x, y) goes to (c1·x + c3·y + c5, c2·x + c4·y + c6). The identity is
// (1, 0, 0, 1, 0, 0). A uniform scale s with a rotation a and a translation (tx, ty) is
// (s·cos a, s·sin a, −s·sin a, s·cos a, tx, ty).
#pragma once

#include "QorMathPoint2D.h"
#include "QorMathVector2D.h"

class QOR_OM_EXPORT QorMathTransformation2D {
 public:
  /// The identity.
  QorMathTransformation2D() = default;
  /// From the six coefficients in the layout above.
  QorMathTransformation2D(double iC1, double iC2, double iC3, double iC4, double iC5, double iC6);

  /// Writes the six coefficients; E_INVALIDARG for a null array.
  HRESULT GetCoef(double* oCoef) const;
  /// Takes the six coefficients; E_INVALIDARG (unchanged) for a null array.
  HRESULT SetCoef(const double* iCoef);
  /// One coefficient by its 1-based number (1..6); 0 outside.
  double GetCoefficient(int iNumber) const;

  // Builders.
  static QorMathTransformation2D Translation(const QorMathVector2D& iOffset);
  static QorMathTransformation2D Translation(double iDx, double iDy);
  /// Counter-clockwise rotation by an angle in radians about the origin or about a centre.
  static QorMathTransformation2D Rotation(double iRadians);
  static QorMathTransformation2D Rotation(const QorMathPoint2D& iCentre, double iRadians);
  /// Uniform scale about the origin or about a centre.
  static QorMathTransformation2D Scaling(double iFactor);
  static QorMathTransformation2D Scaling(const QorMathPoint2D& iCentre, double iFactor);

  /// Composition: (A * B)(p) = A(B(p)), B applied first.
  QorMathTransformation2D operator*(const QorMathTransformation2D& iFirst) const;
  QorMathTransformation2D& operator*=(const QorMathTransformation2D& iFirst) { return *this = *this * iFirst; }
  /// Image of a point (linear part and translation).
  QorMathPoint2D operator*(const QorMathPoint2D& iPoint) const;
  /// Image of a vector (linear part only).
  QorMathVector2D operator*(const QorMathVector2D& iVector) const;

  double GetDeterminant() const { return m_c[0] * m_c[3] - m_c[2] * m_c[1]; }
  /// The inverse; E_FAIL with oInverse unchanged when the linear part is singular.
  HRESULT ComputeInverse(QorMathTransformation2D& oInverse) const;

  QorMathVector2D GetTranslation() const { return {m_c[4], m_c[5]}; }
  QorMathVector2D GetFirstAxis() const { return {m_c[0], m_c[1]}; }
  QorMathVector2D GetSecondAxis() const { return {m_c[2], m_c[3]}; }
  void SetTranslation(const QorMathVector2D& iOffset) {
    m_c[4] = iOffset.GetX();
    m_c[5] = iOffset.GetY();
  }

  /// True when every coefficient is within iTolerance of the identity's.
  bool IsIdentity(double iTolerance = 0.0) const;
  /// True when every coefficient is within iTolerance of the other's.
  bool IsEqualTo(const QorMathTransformation2D& iOther, double iTolerance) const;
  /// Exact comparison of the six coefficients.
  friend bool operator==(const QorMathTransformation2D& a, const QorMathTransformation2D& b) {
    return a.IsEqualTo(b, 0.0);
  }
  friend bool operator!=(const QorMathTransformation2D& a, const QorMathTransformation2D& b) { return !(a == b); }

 private:
  double m_c[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
};
