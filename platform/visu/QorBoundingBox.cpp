/*
 * Computes axis-aligned boxes in the plane and in space by widening them point by point. Corner
 * constructors, merges and transformations all go through the point form of Add, which clears the
 * empty flag. A box of a single point is therefore not empty, although its size is zero.
 */
#include "QorBoundingBox.h"

#include <algorithm>

// Add sorts the coordinates: (5,1) and (2,8) give minimum (2,1) and maximum (5,8).
Qor2DBoundingBox::Qor2DBoundingBox(double iX1, double iY1, double iX2, double iY2) {
  Add(QorMathPoint2D(iX1, iY1));
  Add(QorMathPoint2D(iX2, iY2));
}

void Qor2DBoundingBox::Add(const QorMathPoint2D& iPoint) {
  // The first point replaces the initial zeros; otherwise the box would stretch to the origin.
  if (m_empty) {
    m_xmin = m_xmax = iPoint.GetX();
    m_ymin = m_ymax = iPoint.GetY();
    m_empty = false;
    return;
  }
  m_xmin = std::min(m_xmin, iPoint.GetX());
  m_xmax = std::max(m_xmax, iPoint.GetX());
  m_ymin = std::min(m_ymin, iPoint.GetY());
  m_ymax = std::max(m_ymax, iPoint.GetY());
}

void Qor2DBoundingBox::Add(const Qor2DBoundingBox& iOther) {
  if (iOther.m_empty) return;
  Add(QorMathPoint2D(iOther.m_xmin, iOther.m_ymin));
  Add(QorMathPoint2D(iOther.m_xmax, iOther.m_ymax));
}

Qor2DBoundingBox Qor2DBoundingBox::Transformed(const QorMathTransformation2D& iTransformation) const {
  Qor2DBoundingBox result;
  if (m_empty) return result;
  // All four corners are needed: turned by 45 degrees, a unit square is about 1.414 wide, but its
  // corners (0,0) and (1,1) alone would give width 0.
  for (double x : {m_xmin, m_xmax})
    for (double y : {m_ymin, m_ymax}) result.Add(iTransformation * QorMathPoint2D(x, y));
  return result;
}

bool operator==(const Qor2DBoundingBox& a, const Qor2DBoundingBox& b) {
  // Two empty boxes are equal, but an empty box differs from one holding just the origin.
  if (a.m_empty || b.m_empty) return a.m_empty == b.m_empty;
  return a.m_xmin == b.m_xmin && a.m_ymin == b.m_ymin && a.m_xmax == b.m_xmax && a.m_ymax == b.m_ymax;
}

Qor3DBoundingBox::Qor3DBoundingBox(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2) {
  Add(iCorner1);
  Add(iCorner2);
}

void Qor3DBoundingBox::Add(const QorMathPoint& iPoint) {
  if (m_empty) {
    m_min = m_max = iPoint;
    m_empty = false;
    return;
  }
  m_min.SetCoord(std::min(m_min.GetX(), iPoint.GetX()), std::min(m_min.GetY(), iPoint.GetY()),
                 std::min(m_min.GetZ(), iPoint.GetZ()));
  m_max.SetCoord(std::max(m_max.GetX(), iPoint.GetX()), std::max(m_max.GetY(), iPoint.GetY()),
                 std::max(m_max.GetZ(), iPoint.GetZ()));
}

void Qor3DBoundingBox::Add(const Qor3DBoundingBox& iOther) {
  if (iOther.m_empty) return;
  Add(iOther.m_min);
  Add(iOther.m_max);
}

Qor3DBoundingBox Qor3DBoundingBox::Transformed(const QorMathTransformation& iTransformation) const {
  Qor3DBoundingBox result;
  if (m_empty) return result;
  for (double x : {m_min.GetX(), m_max.GetX()})
    for (double y : {m_min.GetY(), m_max.GetY()})
      for (double z : {m_min.GetZ(), m_max.GetZ()}) result.Add(iTransformation * QorMathPoint(x, y, z));
  return result;
}

bool operator==(const Qor3DBoundingBox& a, const Qor3DBoundingBox& b) {
  if (a.m_empty || b.m_empty) return a.m_empty == b.m_empty;
  return a.m_min == b.m_min && a.m_max == b.m_max;
}
