// A plane of space: an origin and two directions; its normal is the first direction crossed with
// the second.
#pragma once

#include "QorMathDirection.h"
#include "QorMathPoint.h"

/// The two directions are kept orthonormal: the first is normalised, the second is made
/// perpendicular to it (in the plane the two given vectors span) and normalised. Directions that do
/// not span a plane (null or parallel) make an invalid plane (`IsValid` false), which keeps the
/// given origin and the default directions.
class QOR_OM_EXPORT QorMathPlane {
 public:
  /// The plane z = 0 through the origin: directions (1, 0, 0) and (0, 1, 0), normal (0, 0, 1).
  QorMathPlane() = default;
  QorMathPlane(const QorMathPoint& iOrigin, const QorMathVector& iFirst, const QorMathVector& iSecond);
  /// The plane through a point with a normal; its directions are chosen from the normal, the first
  /// one perpendicular to the coordinate axis least aligned with it.
  QorMathPlane(const QorMathPoint& iOrigin, const QorMathVector& iNormal);

  const QorMathPoint& GetOrigin() const { return m_origin; }
  const QorMathDirection& GetFirstDirection() const { return m_first; }
  const QorMathDirection& GetSecondDirection() const { return m_second; }
  void GetDirections(QorMathDirection& oFirst, QorMathDirection& oSecond) const {
    oFirst = m_first;
    oSecond = m_second;
  }
  /// The unit normal, first direction × second direction.
  QorMathDirection GetNormal() const;
  bool IsValid() const { return m_valid; }

  void SetOrigin(const QorMathPoint& iOrigin) { m_origin = iOrigin; }
  /// Sets both directions as the constructor does; E_FAIL and unchanged when they span no plane.
  HRESULT SetDirections(const QorMathVector& iFirst, const QorMathVector& iSecond);

  /// Coordinates (u, v) of the orthogonal projection of a point, along the two directions from the origin.
  void Project(const QorMathPoint& iPoint, double& oU, double& oV) const;
  /// The orthogonal projection of a point onto the plane.
  QorMathPoint Projection(const QorMathPoint& iPoint) const;
  /// Signed distance of a point to the plane, positive on the side of the normal.
  double GetDistance(const QorMathPoint& iPoint) const;
  /// The point of coordinates (u, v) in the plane.
  QorMathPoint Evaluate(double iU, double iV) const { return m_origin + m_first * iU + m_second * iV; }

 private:
  QorMathPoint m_origin;
  QorMathDirection m_first{1.0, 0.0, 0.0};
  QorMathDirection m_second{0.0, 1.0, 0.0};
  bool m_valid = true;
};

/// The plane through the origin spanned by the X and Y axes.
extern QOR_OM_EXPORT const QorMathPlane QorMathOIJ;
