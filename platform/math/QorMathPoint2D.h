// A point of the plane: two doubles, X then Y.
#pragma once

#include "QorMathVector2D.h"

// Stores a position of the plane and separates it from a displacement through its operators. The
// difference of two points is a QorMathVector2D, and a point moved by a vector is a point; no
// operator adds two points.
class QOR_OM_EXPORT QorMathPoint2D {
 public:
  QorMathPoint2D() = default;
  QorMathPoint2D(double iX, double iY) : m_x(iX), m_y(iY) {}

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

  double DistanceTo(const QorMathPoint2D& iOther) const;

  // Runs from o to this point: (4, 6) - (1, 2) is (3, 4), the way from (1, 2) to (4, 6).
  QorMathVector2D operator-(const QorMathPoint2D& o) const { return {m_x - o.m_x, m_y - o.m_y}; }
  QorMathPoint2D operator+(const QorMathVector2D& v) const { return {m_x + v.GetX(), m_y + v.GetY()}; }
  QorMathPoint2D operator-(const QorMathVector2D& v) const { return {m_x - v.GetX(), m_y - v.GetY()}; }
  // Moves the point in place, so repeated steps accumulate their rounding errors.
  QorMathPoint2D& operator+=(const QorMathVector2D& v) {
    m_x += v.GetX();
    m_y += v.GetY();
    return *this;
  }
  /// Exact comparison of the coordinates.
  friend bool operator==(const QorMathPoint2D& a, const QorMathPoint2D& b) { return a.m_x == b.m_x && a.m_y == b.m_y; }
  friend bool operator!=(const QorMathPoint2D& a, const QorMathPoint2D& b) { return !(a == b); }

 private:
  double m_x = 0.0;
  double m_y = 0.0;
};
