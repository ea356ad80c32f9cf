// A 3x3 matrix of doubles.
//
// Its nine coefficients are given and taken row by row: (a11, a12, a13, a21, ..., a33). Applied to
// a vector as M·v (column vector), so the columns are the images of the X, Y and Z axes.
#pragma once

#include "QorMathVector.h"

class QOR_OM_EXPORT QorMath3x3Matrix {
 public:
  /// The identity.
  QorMath3x3Matrix() = default;
  /// From the nine coefficients row by row.
  QorMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
                   double a33);
  /// The matrix whose columns are the three vectors.
  static QorMath3x3Matrix FromColumns(const QorMathVector& iFirst, const QorMathVector& iSecond,
                                      const QorMathVector& iThird);

  /// Writes the nine coefficients row by row; E_INVALIDARG for a null array.
  HRESULT GetCoef(double* oCoef) const;
  /// Takes the nine coefficients row by row; E_INVALIDARG (unchanged) for a null array.
  HRESULT SetCoef(const double* iCoef);
  /// Coefficient of row iRow and column iColumn, both 0..2; 0 outside.
  double Get(int iRow, int iColumn) const;
  void Set(int iRow, int iColumn, double iValue);
  /// Column 0..2 as a vector (the zero vector outside).
  QorMathVector GetColumn(int iColumn) const;

  QorMath3x3Matrix operator*(const QorMath3x3Matrix& iRight) const;
  QorMathVector operator*(const QorMathVector& iVector) const;
  QorMath3x3Matrix GetTranspose() const;
  double GetDeterminant() const;
  /// The inverse; E_FAIL with oInverse unchanged when the matrix is singular.
  HRESULT ComputeInverse(QorMath3x3Matrix& oInverse) const;

  bool IsEqualTo(const QorMath3x3Matrix& iOther, double iTolerance) const;
  friend bool operator==(const QorMath3x3Matrix& a, const QorMath3x3Matrix& b) { return a.IsEqualTo(b, 0.0); }
  friend bool operator!=(const QorMath3x3Matrix& a, const QorMath3x3Matrix& b) { return !(a == b); }

 private:
  double m_a[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};
