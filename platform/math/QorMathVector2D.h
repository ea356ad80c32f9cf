// A vector of the plane: two doubles.
#pragma once

#include "QorOMTypes.h"

class QOR_OM_EXPORT QorMathVector2D {
 public:
  QorMathVector2D() = default;
  QorMathVector2D(double iX, double iY) : m_x(iX), m_y(iY) {}

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  void SetX(double iX) { m_x = iX; }
  void SetY(double iY) { m_y = iY; }
  void GetCoord(double& oX, double& oY) const {
    oX = m_x;
    oY = m_y;
  }
  void SetCoord(double iX, double iY) {
    m_x = iX;
    m_y = iY;
  }

  double Norm() const;
  double SquareNorm() const { return m_x * m_x + m_y * m_y; }
  /// Makes the vector of length 1; E_FAIL and unchanged when it is null (shorter than QorMathNullLength).
  HRESULT Normalize();
  bool IsNull() const;
  double Dot(const QorMathVector2D& iOther) const { return m_x * iOther.m_x + m_y * iOther.m_y; }
  /// The z of the 3D cross product: positive when iOther lies counter-clockwise of this vector.
  double Cross(const QorMathVector2D& iOther) const { return m_x * iOther.m_y - m_y * iOther.m_x; }
  /// Angle from this vector to iOther in radians, in (-pi, pi]; 0 when either is null.
  double GetAngleTo(const QorMathVector2D& iOther) const;

  QorMathVector2D operator+(const QorMathVector2D& o) const { return {m_x + o.m_x, m_y + o.m_y}; }
  QorMathVector2D operator-(const QorMathVector2D& o) const { return {m_x - o.m_x, m_y - o.m_y}; }
  QorMathVector2D operator-() const { return {-m_x, -m_y}; }
  QorMathVector2D operator*(double s) const { return {m_x * s, m_y * s}; }
  friend QorMathVector2D operator*(double s, const QorMathVector2D& v) { return v * s; }
  QorMathVector2D& operator+=(const QorMathVector2D& o) {
    m_x += o.m_x;
    m_y += o.m_y;
    return *this;
  }
  QorMathVector2D& operator-=(const QorMathVector2D& o) {
    m_x -= o.m_x;
    m_y -= o.m_y;
    return *this;
  }
  QorMathVector2D& operator*=(double s) {
    m_x *= s;
    m_y *= s;
    return *this;
  }
  /// Exact comparison of the coordinates.
  friend bool operator==(const QorMathVector2D& a, const QorMathVector2D& b) {
    return a.m_x == b.m_x && a.m_y == b.m_y;
  }
  friend bool operator!=(const QorMathVector2D& a, const QorMathVector2D& b) { return !(a == b); }

 private:
  double m_x = 0.0;
  double m_y = 0.0;
};
