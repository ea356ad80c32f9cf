// Axis-aligned bounding boxes of representations, in the plane and in space.
#pragma once

#include "QorMathPoint.h"
#include "QorMathPoint2D.h"
#include "QorMathTransformation.h"
#include "QorMathTransformation2D.h"

/// A box of the plane; empty until a point is added.
class QOR_OM_EXPORT Qor2DBoundingBox {
 public:
  Qor2DBoundingBox() = default;
  /// The box of two corners, in any order.
  Qor2DBoundingBox(double iX1, double iY1, double iX2, double iY2);

  bool IsEmpty() const { return m_empty; }
  double GetXMin() const { return m_xmin; }
  double GetYMin() const { return m_ymin; }
  double GetXMax() const { return m_xmax; }
  double GetYMax() const { return m_ymax; }
  /// 0 for an empty box.
  double GetWidth() const { return m_empty ? 0.0 : m_xmax - m_xmin; }
  double GetHeight() const { return m_empty ? 0.0 : m_ymax - m_ymin; }

  void Add(const QorMathPoint2D& iPoint);
  void Add(const Qor2DBoundingBox& iOther);
  /// The box of the four corners' images (empty stays empty).
  Qor2DBoundingBox Transformed(const QorMathTransformation2D& iTransformation) const;

  friend QOR_OM_EXPORT bool operator==(const Qor2DBoundingBox& a, const Qor2DBoundingBox& b);

 private:
  bool m_empty = true;
  double m_xmin = 0.0, m_ymin = 0.0, m_xmax = 0.0, m_ymax = 0.0;
};

/// A box of space; empty until a point is added.
class QOR_OM_EXPORT Qor3DBoundingBox {
 public:
  Qor3DBoundingBox() = default;
  Qor3DBoundingBox(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2);

  bool IsEmpty() const { return m_empty; }
  QorMathPoint GetMin() const { return m_min; }
  QorMathPoint GetMax() const { return m_max; }

  void Add(const QorMathPoint& iPoint);
  void Add(const Qor3DBoundingBox& iOther);
  /// The box of the eight corners' images (empty stays empty).
  Qor3DBoundingBox Transformed(const QorMathTransformation& iTransformation) const;

  friend QOR_OM_EXPORT bool operator==(const Qor3DBoundingBox& a, const Qor3DBoundingBox& b);

 private:
  bool m_empty = true;
  QorMathPoint m_min, m_max;
};
