// A point of space: three doubles.
#pragma once

#include "QorMathVector.h"

// Stores a position and keeps it apart from a displacement through its operators. Subtracting two
// points gives a QorMathVector, and adding or subtracting a vector gives a point again; no
// operator adds two points.
class QOR_OM_EXPORT QorMathPoint {
 public:
  QorMathPoint() = default;
  QorMathPoint(double iX, double iY, double iZ) : m_x(iX), m_y(iY), m_z(iZ) {}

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

  double DistanceTo(const QorMathPoint& iOther) const;

  // Runs from o to this point, so b - a leads from a to b and a + (b - a) returns to b, up to
  // rounding.
  QorMathVector operator-(const QorMathPoint& o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
  QorMathPoint operator+(const QorMathVector& v) const { return {m_x + v.GetX(), m_y + v.GetY(), m_z + v.GetZ()}; }
  QorMathPoint operator-(const QorMathVector& v) const { return {m_x - v.GetX(), m_y - v.GetY(), m_z - v.GetZ()}; }
  friend bool operator==(const QorMathPoint& a, const QorMathPoint& b) {
    // Exact, with no tolerance: computed points can differ in the last digit, and a NaN coordinate
    // makes a point unequal even to itself.
    return a.m_x == b.m_x && a.m_y == b.m_y && a.m_z == b.m_z;
  }
  friend bool operator!=(const QorMathPoint& a, const QorMathPoint& b) { return !(a == b); }

 private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
};

/// The origin (0, 0, 0).
extern QOR_OM_EXPORT const QorMathPoint QorMathO;
