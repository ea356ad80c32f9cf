// Points, vectors, directions, matrices, planes and transformations of space.
#include "QorMath3x3Matrix.h"
#include "QorMathConstants.h"
#include "QorMathDirection.h"
#include "QorMathFloat.h"
#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathTransformation.h"
#include "QorMathVector.h"

#include <cmath>

// Subtracting this from a point gives its position vector, and adding it turns a vector back into
// a point. The transformations below rely on it being zero.
const QorMathPoint QorMathO(0.0, 0.0, 0.0);
const QorMathPlane QorMathOIJ;
const QorMathPointf QorMathOf(0.0f, 0.0f, 0.0f);

// ---- vectors, directions, points ---------------------------------------------------------------

double QorMathVector::GetCoord(int iIndex) const {
  switch (iIndex) {
    case 0:
      return m_x;
    case 1:
      return m_y;
    case 2:
      return m_z;
    default:
      return 0.0;
  }
}

double QorMathVector::Norm() const { return std::sqrt(SquareNorm()); }

bool QorMathVector::IsNull() const { return !(Norm() >= QorMathNullLength); }

HRESULT QorMathVector::Normalize() {
  double norm = Norm();
  // The negated test also catches NaN. Failure leaves the coordinates as they were.
  if (!(norm >= QorMathNullLength) || !std::isfinite(norm)) return E_FAIL;
  m_x /= norm;
  m_y /= norm;
  m_z /= norm;
  return S_OK;
}

QorMathDirection::QorMathDirection(double iX, double iY, double iZ) : QorMathVector(iX, iY, iZ) {
  // A vector that cannot be normalised is stored as zero, and callers such as QorMathPlane detect
  // it through IsValid.
  if (FAILED(Normalize())) SetCoord(0.0, 0.0, 0.0);
}

QorMathDirection::QorMathDirection(const QorMathVector& iVector)
    : QorMathDirection(iVector.GetX(), iVector.GetY(), iVector.GetZ()) {}

double QorMathPoint::DistanceTo(const QorMathPoint& iOther) const { return (*this - iOther).Norm(); }

// ---- single precision ---------------------------------------------------------------------------

QorMathPointf::QorMathPointf(const QorMathPoint& p)
    : x(static_cast<float>(p.GetX())), y(static_cast<float>(p.GetY())), z(static_cast<float>(p.GetZ())) {}

QorMathVectorf::QorMathVectorf(const QorMathVector& v)
    : x(static_cast<float>(v.GetX())), y(static_cast<float>(v.GetY())), z(static_cast<float>(v.GetZ())) {}

QorMathDirectionf::QorMathDirectionf(float iX, float iY, float iZ) {
  // Normalises in double precision and rounds afterwards, so the length is one only to float
  // precision. Input that is too short gives three zeros.
  QorMathDirection unit(iX, iY, iZ);
  x = static_cast<float>(unit.GetX());
  y = static_cast<float>(unit.GetY());
  z = static_cast<float>(unit.GetZ());
}

QorMathPoint2Df::QorMathPoint2Df(const QorMathPoint2D& p)
    : x(static_cast<float>(p.GetX())), y(static_cast<float>(p.GetY())) {}

// ---- 3x3 matrices ---------------------------------------------------------------------------------

QorMath3x3Matrix::QorMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                                   double a32, double a33)
    : m_a{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}} {}

QorMath3x3Matrix QorMath3x3Matrix::FromColumns(const QorMathVector& c1, const QorMathVector& c2,
                                               const QorMathVector& c3) {
  // The constructor reads row by row, so the vectors are interleaved: the coordinates of c1 go to
  // places 1, 4 and 7.
  return {c1.GetX(), c2.GetX(), c3.GetX(), c1.GetY(), c2.GetY(), c3.GetY(), c1.GetZ(), c2.GetZ(), c3.GetZ()};
}

HRESULT QorMath3x3Matrix::GetCoef(double* oCoef) const {
  if (!oCoef) return E_INVALIDARG;
  // Row 1, column 2 lands in slot 5. QorMathTransformation::GetCoefficients runs column by column
  // instead, so arrays from the two are not interchangeable.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) oCoef[3 * r + c] = m_a[r][c];
  return S_OK;
}

HRESULT QorMath3x3Matrix::SetCoef(const double* iCoef) {
  if (!iCoef) return E_INVALIDARG;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m_a[r][c] = iCoef[3 * r + c];
  return S_OK;
}

double QorMath3x3Matrix::Get(int iRow, int iColumn) const {
  if (iRow < 0 || iRow > 2 || iColumn < 0 || iColumn > 2) return 0.0;
  return m_a[iRow][iColumn];
}

// Indices outside 0..2 are ignored without a report.
void QorMath3x3Matrix::Set(int iRow, int iColumn, double iValue) {
  if (iRow < 0 || iRow > 2 || iColumn < 0 || iColumn > 2) return;
  m_a[iRow][iColumn] = iValue;
}

QorMathVector QorMath3x3Matrix::GetColumn(int iColumn) const {
  if (iColumn < 0 || iColumn > 2) return {};
  return {m_a[0][iColumn], m_a[1][iColumn], m_a[2][iColumn]};
}

QorMath3x3Matrix QorMath3x3Matrix::operator*(const QorMath3x3Matrix& b) const {
  QorMath3x3Matrix product;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      product.m_a[r][c] = m_a[r][0] * b.m_a[0][c] + m_a[r][1] * b.m_a[1][c] + m_a[r][2] * b.m_a[2][c];
  return product;
}

QorMathVector QorMath3x3Matrix::operator*(const QorMathVector& v) const {
  double x = v.GetX(), y = v.GetY(), z = v.GetZ();
  return {m_a[0][0] * x + m_a[0][1] * y + m_a[0][2] * z, m_a[1][0] * x + m_a[1][1] * y + m_a[1][2] * z,
          m_a[2][0] * x + m_a[2][1] * y + m_a[2][2] * z};
}

QorMath3x3Matrix QorMath3x3Matrix::GetTranspose() const {
  return {m_a[0][0], m_a[1][0], m_a[2][0], m_a[0][1], m_a[1][1], m_a[2][1], m_a[0][2], m_a[1][2], m_a[2][2]};
}

// The triple product is the signed volume spanned by the columns: zero when they lie in one plane,
// negative when the matrix mirrors.
double QorMath3x3Matrix::GetDeterminant() const { return GetColumn(0).Dot(GetColumn(1).Cross(GetColumn(2))); }

HRESULT QorMath3x3Matrix::ComputeInverse(QorMath3x3Matrix& oInverse) const {
  QorMathVector c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
  double det = c0.Dot(c1.Cross(c2));
  // Singular when the volume vanishes against the sizes of the columns.
  double size = c0.Norm() * c1.Norm() * c2.Norm();
  // The product of the column lengths is the largest volume they could span, so the ratio measures
  // how close they are to one plane, not how long they are. Scaling by f gives f³ on both sides. A
  // zero column makes both sides zero and fails.
  if (!std::isfinite(det) || !(std::fabs(det) > QorMathNullLength * size)) return E_FAIL;
  // The rows of the inverse are the cross products of the columns, over the determinant.
  QorMathVector r0 = c1.Cross(c2) * (1.0 / det), r1 = c2.Cross(c0) * (1.0 / det), r2 = c0.Cross(c1) * (1.0 / det);
  // c1 × c2 is perpendicular to c1 and c2, and its dot product with c0 is the determinant. Row 0
  // times the three columns therefore gives 1, 0, 0.
  oInverse = QorMath3x3Matrix(r0.GetX(), r0.GetY(), r0.GetZ(), r1.GetX(), r1.GetY(), r1.GetZ(), r2.GetX(), r2.GetY(),
                              r2.GetZ());
  return S_OK;
}

// Compares each entry with an absolute tolerance; the negated test makes a NaN entry count as
// different.
bool QorMath3x3Matrix::IsEqualTo(const QorMath3x3Matrix& o, double iTolerance) const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!(std::fabs(m_a[r][c] - o.m_a[r][c]) <= iTolerance)) return false;
  return true;
}

// ---- planes ------------------------------------------------------------------------------------------

QorMathPlane::QorMathPlane(const QorMathPoint& iOrigin, const QorMathVector& iFirst, const QorMathVector& iSecond)
    : m_origin(iOrigin) {
  // SetDirections sets m_valid on success but leaves it alone on failure, so the constructor has
  // to store the outcome itself.
  m_valid = SUCCEEDED(SetDirections(iFirst, iSecond));
}

QorMathPlane::QorMathPlane(const QorMathPoint& iOrigin, const QorMathVector& iNormal) : m_origin(iOrigin) {
  QorMathDirection normal(iNormal);
  if (!normal.IsValid()) {
    m_valid = false;
    return;
  }
  // The coordinate axis least aligned with the normal gives a stable first direction.
  double ax = std::fabs(normal.GetX()), ay = std::fabs(normal.GetY()), az = std::fabs(normal.GetZ());
  // The smallest component of a unit normal is at most 1/√3, so the cross product below cannot
  // come near zero. For the normal (0, 0, 1) the tie goes to the X axis.
  QorMathVector axis = (ax <= ay && ax <= az) ? QorMathVector(1, 0, 0)
                       : (ay <= az)           ? QorMathVector(0, 1, 0)
                                              : QorMathVector(0, 0, 1);
  QorMathVector first = axis.Cross(normal);
  // The order keeps the requested side. For (0, 0, 1), first is (0, -1, 0) and second is (1, 0,
  // 0), and first × second gives (0, 0, 1) again.
  m_valid = SUCCEEDED(SetDirections(first, normal.Cross(first)));
}

// Keeps the direction of iFirst and uses iSecond only to choose the plane and side. On failure the
// plane keeps its earlier directions and validity.
HRESULT QorMathPlane::SetDirections(const QorMathVector& iFirst, const QorMathVector& iSecond) {
  QorMathDirection first(iFirst);
  if (!first.IsValid()) return E_FAIL;
  // Removes the part of iSecond that runs along first: with first (1, 0, 0) and iSecond (1, 1, 0),
  // (0, 1, 0) remains.
  QorMathVector inPlane = iSecond - first * iSecond.Dot(first);
  // Parallel directions leave nothing perpendicular against the size of the second one.
  if (!(inPlane.Norm() > QorMathNullLength * (1.0 + iSecond.Norm())) || inPlane.IsNull()) return E_FAIL;
  m_first = first;
  m_second = QorMathDirection(inPlane);
  m_valid = true;
  return S_OK;
}

// The order of the cross product fixes the positive side, so swapping the two directions changes
// the sign of GetDistance.
QorMathDirection QorMathPlane::GetNormal() const { return QorMathDirection(m_first.Cross(m_second)); }

// Since both directions are perpendicular unit vectors, two dot products give the coordinates as
// lengths. The part along the normal is dropped, which is why Projection can rebuild the foot
// point from them.
void QorMathPlane::Project(const QorMathPoint& iPoint, double& oU, double& oV) const {
  QorMathVector offset = iPoint - m_origin;
  oU = offset.Dot(m_first);
  oV = offset.Dot(m_second);
}

QorMathPoint QorMathPlane::Projection(const QorMathPoint& iPoint) const {
  double u = 0.0, v = 0.0;
  Project(iPoint, u, v);
  return Evaluate(u, v);
}

// Signed: positive on the side the normal points to, negative on the other.
double QorMathPlane::GetDistance(const QorMathPoint& iPoint) const { return (iPoint - m_origin).Dot(GetNormal()); }

// ---- transformations -------------------------------------------------------------------------------

QorMathTransformation::QorMathTransformation(const QorMath3x3Matrix& iLinear, const QorMathVector& iTranslation)
    : m_linear(iLinear), m_translation(iTranslation) {}

HRESULT QorMathTransformation::GetCoefficients(double* oCoef, int iCount) const {
  if (!oCoef || iCount != 12) return E_INVALIDARG;
  // Slots 0 to 8 hold the images of the X, Y and Z axes, one after another, and 9 to 11 the
  // translation. Row 2, column 1 lands in slot 5. SetCoefficients must keep the same layout.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) oCoef[3 * column + row] = m_linear.Get(row, column);
  oCoef[9] = m_translation.GetX();
  oCoef[10] = m_translation.GetY();
  oCoef[11] = m_translation.GetZ();
  return S_OK;
}

HRESULT QorMathTransformation::SetCoefficients(const double* iCoef, int iCount) {
  if (!iCoef || iCount != 12) return E_INVALIDARG;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) m_linear.Set(row, column, iCoef[3 * column + row]);
  m_translation.SetCoord(iCoef[9], iCoef[10], iCoef[11]);
  return S_OK;
}

HRESULT QorMathTransformation::SetFromOIJKToAxis(const QorMathPoint& iOrigin, const QorMathVector& iFirst,
                                                 const QorMathVector& iSecond, const QorMathVector& iThird) {
  QorMath3x3Matrix linear = QorMath3x3Matrix::FromColumns(iFirst, iSecond, iThird);
  QorMath3x3Matrix unused;
  // The inverse is computed only to learn whether the three vectors are independent. Testing a
  // local matrix first leaves the transformation unchanged on failure.
  if (FAILED(linear.ComputeInverse(unused))) return E_FAIL;
  // The vectors are used as given, neither normalised nor made perpendicular, so a first vector of
  // length 2 stretches X by two.
  m_linear = linear;
  m_translation = iOrigin - QorMathO;
  return S_OK;
}

QorMathTransformation QorMathTransformation::Translation(const QorMathVector& iOffset) {
  return QorMathTransformation(QorMath3x3Matrix(), iOffset);
}

QorMathTransformation QorMathTransformation::Rotation(const QorMathPoint& iAxisPoint, const QorMathVector& iAxis,
                                                      double iRadians) {
  QorMathDirection k(iAxis);
  // An axis too short to give a direction yields the identity, not an error.
  if (!k.IsValid()) return {};
  // Rodrigues: R = cos·I + sin·[k]x + (1 − cos)·k kᵀ.
  double c = std::cos(iRadians), s = std::sin(iRadians), t = 1.0 - c;
  double x = k.GetX(), y = k.GetY(), z = k.GetZ();
  // Check with the Z axis and a quarter turn: c = 0, s = 1, t = 1 gives the rows (0, -1, 0), (1,
  // 0, 0), (0, 0, 1), which take X to Y.
  QorMath3x3Matrix r(c + t * x * x, t * x * y - s * z, t * x * z + s * y, t * x * y + s * z, c + t * y * y,
                     t * y * z - s * x, t * x * z - s * y, t * y * z + s * x, c + t * z * z);
  QorMathVector p = iAxisPoint - QorMathO;
  // This translation keeps the axis in place: the axis point p goes to r·p + p − r·p = p.
  return QorMathTransformation(r, p - r * p);
}

QorMathTransformation QorMathTransformation::Scaling(const QorMathPoint& iCentre, double iFactor) {
  QorMath3x3Matrix s(iFactor, 0, 0, 0, iFactor, 0, 0, 0, iFactor);
  QorMathVector p = iCentre - QorMathO;
  // Keeps the centre fixed: with centre (1, 0, 0) and factor 3 the translation is (-2, 0, 0), and
  // 3 − 2 brings the centre back to 1.
  return QorMathTransformation(s, p - p * iFactor);
}

// Applies b first, then this one, so b's translation is carried through this linear part before
// the own translation is added.
QorMathTransformation QorMathTransformation::operator*(const QorMathTransformation& b) const {
  return QorMathTransformation(m_linear * b.m_linear, m_linear * b.m_translation + m_translation);
}

QorMathPoint QorMathTransformation::operator*(const QorMathPoint& iPoint) const {
  return QorMathO + (m_linear * (iPoint - QorMathO) + m_translation);
}

// Vectors ignore the translation, unlike points; ApplyToPlane depends on this to move the origin
// but only turn and stretch the directions.
QorMathVector QorMathTransformation::operator*(const QorMathVector& iVector) const { return m_linear * iVector; }

// The constructor makes the mapped directions perpendicular and of unit length again, so plane
// coordinates are not kept under scaling or shear. The normal is rebuilt from them, not mapped: a
// scaling by -1 reverses both directions, and their cross product stays the same. If the images
// become parallel or vanish, the result is an invalid plane.
QorMathPlane QorMathTransformation::ApplyToPlane(const QorMathPlane& iPlane) const {
  return QorMathPlane(*this * iPlane.GetOrigin(), *this * static_cast<const QorMathVector&>(iPlane.GetFirstDirection()),
                      *this * static_cast<const QorMathVector&>(iPlane.GetSecondDirection()));
}

HRESULT QorMathTransformation::ComputeInverse(QorMathTransformation& oInverse) const {
  QorMath3x3Matrix inverse;
  if (FAILED(m_linear.ComputeInverse(inverse))) return E_FAIL;
  // Undoing q = L·p + t needs −L⁻¹·t as translation. The local inverse keeps oInverse untouched
  // when the linear part is singular.
  oInverse = QorMathTransformation(inverse, -(inverse * m_translation));
  return S_OK;
}

// One absolute tolerance covers both the unitless linear entries and the translation lengths, so
// choose it with the size of the coordinates in mind. A NaN on either side gives false.
bool QorMathTransformation::IsEqualTo(const QorMathTransformation& o, double iTolerance) const {
  return m_linear.IsEqualTo(o.m_linear, iTolerance) &&
         std::fabs(m_translation.GetX() - o.m_translation.GetX()) <= iTolerance &&
         std::fabs(m_translation.GetY() - o.m_translation.GetY()) <= iTolerance &&
         std::fabs(m_translation.GetZ() - o.m_translation.GetZ()) <= iTolerance;
}

bool QorMathTransformation::IsIdentity(double iTolerance) const {
  return IsEqualTo(QorMathTransformation(), iTolerance);
}
