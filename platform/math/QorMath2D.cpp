// Points, vectors, directions, lines and transformations of the plane.
#include "QorMathConstants.h"
#include "QorMathDirection2D.h"
#include "QorMathLine2D.h"
#include "QorMathPoint2D.h"
#include "QorMathTransformation2D.h"
#include "QorMathVector2D.h"

#include <cmath>

// ---- vectors and directions -----------------------------------------------------------------

double QorMathVector2D::Norm() const { return std::hypot(m_x, m_y); }

// Written as a negated comparison so that a NaN norm, which fails every ordering test, counts as
// null.
bool QorMathVector2D::IsNull() const { return !(Norm() >= QorMathNullLength); }

HRESULT QorMathVector2D::Normalize() {
  double norm = Norm();
  // An infinite norm is refused too, since dividing by it would yield zeros or NaN. The
  // coordinates are unchanged on failure.
  if (!(norm >= QorMathNullLength) || !std::isfinite(norm)) return E_FAIL;
  m_x /= norm;
  m_y /= norm;
  return S_OK;
}

double QorMathVector2D::GetAngleTo(const QorMathVector2D& iOther) const {
  if (IsNull() || iOther.IsNull()) return 0.0;
  // Neither vector needs unit length: both arguments of atan2 scale with the product of the two
  // norms, which cancels. Their signs select the quadrant, so the result is a signed angle.
  return std::atan2(Cross(iOther), Dot(iOther));
}

QorMathDirection2D::QorMathDirection2D(double iX, double iY) : QorMathVector2D(iX, iY) {
  // Input that is too short or not finite becomes (0, 0), which stands for an invalid direction.
  if (FAILED(Normalize())) SetCoord(0.0, 0.0);
}

QorMathDirection2D::QorMathDirection2D(const QorMathVector2D& iVector)
    : QorMathDirection2D(iVector.GetX(), iVector.GetY()) {}

QorMathDirection2D QorMathDirection2D::FromAngle(double iRadians) {
  return QorMathDirection2D(std::cos(iRadians), std::sin(iRadians));
}

// Turns by a quarter turn counterclockwise: (1, 0) becomes (0, 1). The length does not change, so
// no normalisation is needed.
QorMathDirection2D QorMathDirection2D::GetNormal() const {
  QorMathDirection2D normal(*this);
  normal.SetCoord(-GetY(), GetX());
  return normal;
}

// ---- points and lines -------------------------------------------------------------------------

double QorMathPoint2D::DistanceTo(const QorMathPoint2D& iOther) const { return (*this - iOther).Norm(); }

QorMathLine2D::QorMathLine2D(const QorMathPoint2D& iOrigin, const QorMathVector2D& iDirection)
    : m_origin(iOrigin), m_direction(iDirection) {}

QorMathLine2D QorMathLine2D::Through(const QorMathPoint2D& iFirst, const QorMathPoint2D& iSecond) {
  return QorMathLine2D(iFirst, iSecond - iFirst);
}

double QorMathLine2D::GetParameter(const QorMathPoint2D& iPoint) const {
  if (!IsValid()) return 0.0;
  // Measures a signed length from the origin provided m_direction has unit length. An invalid line
  // answers 0, so Projection then evaluates the line at parameter 0.
  return (iPoint - m_origin).Dot(m_direction);
}

QorMathPoint2D QorMathLine2D::Projection(const QorMathPoint2D& iPoint) const { return GetPoint(GetParameter(iPoint)); }

double QorMathLine2D::DistanceTo(const QorMathPoint2D& iPoint) const { return iPoint.DistanceTo(Projection(iPoint)); }

// ---- transformations --------------------------------------------------------------------------

QorMathTransformation2D::QorMathTransformation2D(double iC1, double iC2, double iC3, double iC4, double iC5, double iC6)
    : m_c{iC1, iC2, iC3, iC4, iC5, iC6} {}

// The array must hold six doubles: the image of the X axis, the image of the Y axis, then the
// translation.
HRESULT QorMathTransformation2D::GetCoef(double* oCoef) const {
  if (!oCoef) return E_INVALIDARG;
  for (int i = 0; i < 6; ++i) oCoef[i] = m_c[i];
  return S_OK;
}

HRESULT QorMathTransformation2D::SetCoef(const double* iCoef) {
  if (!iCoef) return E_INVALIDARG;
  for (int i = 0; i < 6; ++i) m_c[i] = iCoef[i];
  return S_OK;
}

double QorMathTransformation2D::GetCoefficient(int iNumber) const {
  // Numbers start at 1, so number 5 reads m_c[4], the X translation.
  return (iNumber >= 1 && iNumber <= 6) ? m_c[iNumber - 1] : 0.0;
}

QorMathTransformation2D QorMathTransformation2D::Translation(const QorMathVector2D& iOffset) {
  return Translation(iOffset.GetX(), iOffset.GetY());
}

QorMathTransformation2D QorMathTransformation2D::Translation(double iDx, double iDy) {
  return {1.0, 0.0, 0.0, 1.0, iDx, iDy};
}

QorMathTransformation2D QorMathTransformation2D::Rotation(double iRadians) {
  double c = std::cos(iRadians), s = std::sin(iRadians);
  // The first pair is the image of X, (cos, sin). A quarter turn therefore takes (1, 0) to (0, 1).
  return {c, s, -s, c, 0.0, 0.0};
}

QorMathTransformation2D QorMathTransformation2D::Rotation(const QorMathPoint2D& iCentre, double iRadians) {
  QorMathVector2D toCentre(iCentre.GetX(), iCentre.GetY());
  // Read from right to left: bring the centre to the origin, rotate, move back. Turning (2, 0) by
  // half a turn about (1, 0) passes through (1, 0) and (-1, 0) and ends at (0, 0).
  return Translation(toCentre) * Rotation(iRadians) * Translation(-toCentre);
}

QorMathTransformation2D QorMathTransformation2D::Scaling(double iFactor) {
  return {iFactor, 0.0, 0.0, iFactor, 0.0, 0.0};
}

QorMathTransformation2D QorMathTransformation2D::Scaling(const QorMathPoint2D& iCentre, double iFactor) {
  QorMathVector2D toCentre(iCentre.GetX(), iCentre.GetY());
  return Translation(toCentre) * Scaling(iFactor) * Translation(-toCentre);
}

// The product applies b first and this one second, so b's translation passes through this linear
// part. Translation(1, 0) * Scaling(2) sends (3, 0) to (7, 0); the reverse order sends it to (8,
// 0).
QorMathTransformation2D QorMathTransformation2D::operator*(const QorMathTransformation2D& b) const {
  const double* a = m_c;
  const double* c = b.m_c;
  return {a[0] * c[0] + a[2] * c[1], a[1] * c[0] + a[3] * c[1],        a[0] * c[2] + a[2] * c[3],
          a[1] * c[2] + a[3] * c[3], a[0] * c[4] + a[2] * c[5] + a[4], a[1] * c[4] + a[3] * c[5] + a[5]};
}

QorMathPoint2D QorMathTransformation2D::operator*(const QorMathPoint2D& p) const {
  return {m_c[0] * p.GetX() + m_c[2] * p.GetY() + m_c[4], m_c[1] * p.GetX() + m_c[3] * p.GetY() + m_c[5]};
}

// Leaves out the translation, because a vector is a difference of points and shifting both does
// not change it.
QorMathVector2D QorMathTransformation2D::operator*(const QorMathVector2D& v) const {
  return {m_c[0] * v.GetX() + m_c[2] * v.GetY(), m_c[1] * v.GetX() + m_c[3] * v.GetY()};
}

HRESULT QorMathTransformation2D::ComputeInverse(QorMathTransformation2D& oInverse) const {
  double det = GetDeterminant();
  // Singular when the determinant vanishes against the size of the linear part.
  double size = std::fabs(m_c[0]) + std::fabs(m_c[1]) + std::fabs(m_c[2]) + std::fabs(m_c[3]);
  // Squaring the size makes the test independent of scale: Scaling(f) has determinant f² and size²
  // 4f², a ratio of 1/4 whatever f is. An all-zero linear part fails because 0 > 0 is false.
  if (!std::isfinite(det) || !(std::fabs(det) > QorMathNullLength * size * size)) return E_FAIL;
  double i0 = m_c[3] / det, i1 = -m_c[1] / det, i2 = -m_c[2] / det, i3 = m_c[0] / det;
  // Solves q = L·p + t for p, so the new translation is minus the inverse linear part times the
  // old one. Doubling followed by an offset of (4, 0) gives factor 0.5 and offset (-2, 0).
  oInverse = QorMathTransformation2D(i0, i1, i2, i3, -(i0 * m_c[4] + i2 * m_c[5]), -(i1 * m_c[4] + i3 * m_c[5]));
  return S_OK;
}

// The same absolute tolerance applies to the linear coefficients and to the translation. A NaN
// coefficient makes the result false, even against the same object.
bool QorMathTransformation2D::IsEqualTo(const QorMathTransformation2D& iOther, double iTolerance) const {
  for (int i = 0; i < 6; ++i)
    if (!(std::fabs(m_c[i] - iOther.m_c[i]) <= iTolerance)) return false;
  return true;
}

bool QorMathTransformation2D::IsIdentity(double iTolerance) const {
  return IsEqualTo(QorMathTransformation2D(), iTolerance);
}
