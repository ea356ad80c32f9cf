// An affine transformation of space: a 3x3 linear part and a translation.
//
// It is read and written as twelve coefficients c0..c11: the first nine are the linear part, three
// at a time, the images of the X, Y and Z axes (first, second and third vector); the last three are
// the translation. A point p goes to c0..2·x + c3..5·y + c6..8·z + c9..11.
#pragma once

#include "QorMath3x3Matrix.h"
#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"

class QOR_OM_EXPORT QorMathTransformation {
 public:
  /// The identity.
  QorMathTransformation() = default;
  QorMathTransformation(const QorMath3x3Matrix& iLinear, const QorMathVector& iTranslation);

  /// Writes the twelve coefficients; E_INVALIDARG for a null array or a count other than 12.
  HRESULT GetCoefficients(double* oCoef, int iCount = 12) const;
  /// Takes the twelve coefficients; E_INVALIDARG (unchanged) for a null array or a count other than 12.
  HRESULT SetCoefficients(const double* iCoef, int iCount = 12);

  const QorMath3x3Matrix& GetMatrix() const { return m_linear; }
  const QorMathVector& GetTranslation() const { return m_translation; }
  void SetMatrix(const QorMath3x3Matrix& iLinear) { m_linear = iLinear; }
  void SetTranslation(const QorMathVector& iTranslation) { m_translation = iTranslation; }

  /// The transformation that takes the canonical axis system (O, I, J, K) to the given one: the
  /// origin goes to iOrigin and the axes to the three vectors (taken as given). E_FAIL and unchanged
  /// when the three vectors are not independent.
  HRESULT SetFromOIJKToAxis(const QorMathPoint& iOrigin, const QorMathVector& iFirst, const QorMathVector& iSecond,
                            const QorMathVector& iThird);

  // Builders.
  static QorMathTransformation Translation(const QorMathVector& iOffset);
  /// Rotation by an angle in radians about an axis through a point (right-hand rule).
  static QorMathTransformation Rotation(const QorMathPoint& iAxisPoint, const QorMathVector& iAxis, double iRadians);
  static QorMathTransformation Scaling(const QorMathPoint& iCentre, double iFactor);

  /// Composition: (A * B)(p) = A(B(p)), B applied first.
  QorMathTransformation operator*(const QorMathTransformation& iFirst) const;
  QorMathPoint operator*(const QorMathPoint& iPoint) const;
  /// Linear part only.
  QorMathVector operator*(const QorMathVector& iVector) const;
  /// The image of a plane: its origin and its two directions transformed.
  QorMathPlane operator*(const QorMathPlane& iPlane) const { return ApplyToPlane(iPlane); }
  QorMathPlane ApplyToPlane(const QorMathPlane& iPlane) const;

  /// The inverse; E_FAIL with oInverse unchanged when the linear part is singular.
  HRESULT ComputeInverse(QorMathTransformation& oInverse) const;

  bool IsIdentity(double iTolerance = 0.0) const;
  bool IsEqualTo(const QorMathTransformation& iOther, double iTolerance) const;
  friend bool operator==(const QorMathTransformation& a, const QorMathTransformation& b) { return a.IsEqualTo(b, 0.0); }
  friend bool operator!=(const QorMathTransformation& a, const QorMathTransformation& b) { return !(a == b); }

 private:
  QorMath3x3Matrix m_linear;
  QorMathVector m_translation;
};
