// A vector of space: three doubles.
#pragma once

#include "QorOMTypes.h"

// Carries a displacement through the usual vector algebra. The arithmetic operators return new
// vectors, so only SetCoord, Normalize and assignment change an existing one. Normalize can fail
// on a null vector, so its result matters before the length is taken as 1.
class QOR_OM_EXPORT QorMathVector {
 public:
  QorMathVector() = default;
  QorMathVector(double iX, double iY, double iZ) : m_x(iX), m_y(iY), m_z(iZ) {}

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetZ() const { return m_z; }
  void GetCoord(double& oX, double& oY, double& oZ) const {
    oX = m_x;
    oY = m_y;
    oZ = m_z;
  }
  void SetCoord(double iX, double iY, double iZ) {
    m_x = iX;
    m_y = iY;
    m_z = iZ;
  }
  /// Coordinate by index 0..2 (x, y, z); 0 outside.
  double GetCoord(int iIndex) const;

  double Norm() const;
  // Saves the square root, but must be compared with a squared length: for a limit of 5, test
  // against 25.
  double SquareNorm() const { return m_x * m_x + m_y * m_y + m_z * m_z; }
  /// Makes the vector of length 1; E_FAIL and unchanged when it is null.
  HRESULT Normalize();
  bool IsNull() const;
  double Dot(const QorMathVector& o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
  // Order matters, as swapping the operands flips the sign: X cross Y is (0, 0, 1), Y cross X is
  // (0, 0, -1). The ^ operator forwards here but binds more loosely than +, - and ==, so it needs
  // parentheses beside them.
  QorMathVector Cross(const QorMathVector& o) const {
    return {m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x};
  }

  QorMathVector operator+(const QorMathVector& o) const { return {m_x + o.m_x, m_y + o.m_y, m_z + o.m_z}; }
  QorMathVector operator-(const QorMathVector& o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
  QorMathVector operator-() const { return {-m_x, -m_y, -m_z}; }
  QorMathVector operator*(double s) const { return {m_x * s, m_y * s, m_z * s}; }
  friend QorMathVector operator*(double s, const QorMathVector& v) { return v * s; }
  /// The cross product, as the platform writes it.
  friend QorMathVector operator^(const QorMathVector& a, const QorMathVector& b) { return a.Cross(b); }
  // Exact comparison; use a tolerance on the difference for computed vectors.
  friend bool operator==(const QorMathVector& a, const QorMathVector& b) {
    return a.m_x == b.m_x && a.m_y == b.m_y && a.m_z == b.m_z;
  }
  friend bool operator!=(const QorMathVector& a, const QorMathVector& b) { return !(a == b); }

 private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
};
