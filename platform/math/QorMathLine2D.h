// An infinite line of the plane: a point and a direction.
#pragma once

#include "QorMathDirection2D.h"
#include "QorMathPoint2D.h"

class QOR_OM_EXPORT QorMathLine2D {
 public:
  /// The X axis.
  QorMathLine2D() = default;
  /// The line through the point along the vector (normalised; a null vector gives an invalid line).
  QorMathLine2D(const QorMathPoint2D& iOrigin, const QorMathVector2D& iDirection);
  /// The line through two points (invalid when they coincide).
  static QorMathLine2D Through(const QorMathPoint2D& iFirst, const QorMathPoint2D& iSecond);

  const QorMathPoint2D& GetOrigin() const { return m_origin; }
  const QorMathDirection2D& GetDirection() const { return m_direction; }
  bool IsValid() const { return m_direction.IsValid(); }

  /// The orthogonal projection of a point onto the line; the origin itself on an invalid line.
  QorMathPoint2D Projection(const QorMathPoint2D& iPoint) const;
  /// Distance of a point to the line (to the origin on an invalid line).
  double DistanceTo(const QorMathPoint2D& iPoint) const;
  /// Signed abscissa of the projection of the point, measured from the origin along the direction.
  double GetParameter(const QorMathPoint2D& iPoint) const;
  QorMathPoint2D GetPoint(double iParameter) const { return m_origin + m_direction * iParameter; }

 private:
  QorMathPoint2D m_origin;
  QorMathDirection2D m_direction;
};
