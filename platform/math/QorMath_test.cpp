// The mathematics library against hand-computed values.
#include "QorMath3x3Matrix.h"
#include "QorMathConstants.h"
#include "QorMathDirection.h"
#include "QorMathDirection2D.h"
#include "QorMathFloat.h"
#include "QorMathLine2D.h"
#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathPoint2D.h"
#include "QorMathTransformation.h"
#include "QorMathTransformation2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Checks the mathematics library with inputs small enough to work out by hand. Transformations are
// run over tables of points and images, while the other tests check single values, coefficient
// layouts, composition order and failure results. Computed coordinates are compared within the
// absolute tolerance kTol, which suits values of this size; exact comparison is kept for values
// that carry no rounding and for outputs that a failed call must leave unchanged.
constexpr double kTol = 1e-12;
// Both the cosine and the sine of 45 degrees, about 0.7071, so the eighth turn takes (1, 0) to
// this value twice.
const double kHalfRoot2 = std::sqrt(0.5);

// The EXPECT macros do not stop the test, so a wrong X still lets Y be reported. A failure is
// located at the line in this helper, which is why the table loops add a trace naming the row.
void ExpectPoint2D(const QorMathPoint2D& p, double x, double y) {
  EXPECT_NEAR(p.GetX(), x, kTol);
  EXPECT_NEAR(p.GetY(), y, kTol);
}
void ExpectPoint(const QorMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, kTol);
  EXPECT_NEAR(p.GetY(), y, kTol);
  EXPECT_NEAR(p.GetZ(), z, kTol);
}
// Also takes a QorMathDirection, through its base class.
void ExpectVector(const QorMathVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.GetX(), x, kTol);
  EXPECT_NEAR(v.GetY(), y, kTol);
  EXPECT_NEAR(v.GetZ(), z, kTol);
}
}  // namespace

TEST(QorMathConstants, AngleConversions) {
  EXPECT_DOUBLE_EQ(90.0 * QorDegToRad, QorMathPi / 2);
  EXPECT_DOUBLE_EQ(QorMathPi * QorRadToDeg, 180.0);
  // Two rounded factors are multiplied in, so the round trip is checked within a tolerance.
  EXPECT_NEAR(45.0 * QorDegToRad * QorRadToDeg, 45.0, kTol);
}

TEST(QorMath2D, VectorsPointsAndDirections) {
  QorMathVector2D v(3, 4);
  EXPECT_DOUBLE_EQ(v.Norm(), 5.0);
  EXPECT_DOUBLE_EQ(v.Dot({1, 2}), 11.0);
  // 3 * 0 - 4 * 1 = -4: negative because (1, 0) lies clockwise of (3, 4).
  EXPECT_DOUBLE_EQ(v.Cross({1, 0}), -4.0);
  // Changes v in place, so the checks on (3, 4) have to come before it.
  EXPECT_EQ(v.Normalize(), S_OK);
  EXPECT_DOUBLE_EQ(v.GetX(), 0.6);
  EXPECT_DOUBLE_EQ(v.GetY(), 0.8);
  QorMathVector2D null;
  EXPECT_EQ(null.Normalize(), E_FAIL);
  EXPECT_TRUE(null.IsNull());
  EXPECT_NEAR(QorMathVector2D(1, 0).GetAngleTo({0, 2}), QorMathPi / 2, kTol);
  // The sign gives the side, clockwise being negative; the length 2 of the second vector must not
  // affect the angle.
  EXPECT_NEAR(QorMathVector2D(1, 0).GetAngleTo({0, -2}), -QorMathPi / 2, kTol);

  QorMathPoint2D a(1, 2), b(4, 6);
  EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
  EXPECT_EQ(b - a, QorMathVector2D(3, 4));
  EXPECT_EQ(a + QorMathVector2D(3, 4), b);

  QorMathDirection2D d(0, -7);
  EXPECT_TRUE(d.IsValid());
  // Exact comparison: dividing by the length 7 must give precisely (0, -1), through the vector
  // operator== that the direction inherits.
  EXPECT_EQ(d, QorMathVector2D(0, -1));
  // A null input must not fall back to the X axis of the default constructor, which would count as
  // valid.
  EXPECT_FALSE(QorMathDirection2D(0, 0).IsValid());
  QorMathDirection2D n = QorMathDirection2D(1, 0).GetNormal();
  EXPECT_NEAR(n.GetX(), 0, kTol);
  EXPECT_NEAR(n.GetY(), 1, kTol);
  QorMathDirection2D at60 = QorMathDirection2D::FromAngle(QorMathPi / 3);
  EXPECT_NEAR(at60.GetX(), 0.5, kTol);
  EXPECT_NEAR(at60.GetY(), std::sqrt(3.0) / 2, kTol);
}

TEST(QorMath2D, LineProjection) {
  // The line y = x through (1, 1); (3, 1) projects on (2, 2), at distance sqrt(2).
  QorMathLine2D line(QorMathPoint2D(1, 1), QorMathVector2D(2, 2));
  ASSERT_TRUE(line.IsValid());
  ExpectPoint2D(line.Projection({3, 1}), 2, 2);
  // The offset from the origin (1, 1) to (3, 1) is (2, 0), at 45 degrees to the line, so the
  // distance and the abscissa are both sqrt(2).
  EXPECT_NEAR(line.DistanceTo({3, 1}), std::sqrt(2.0), kTol);
  // Depends on the direction being normalised: with the raw vector (2, 2) the dot product would be
  // 4.
  EXPECT_NEAR(line.GetParameter({3, 1}), std::sqrt(2.0), kTol);
  // On the horizontal line y = 5 only Y changes, and the point lies below the line, so either side
  // must work.
  ExpectPoint2D(QorMathLine2D::Through({0, 5}, {10, 5}).Projection({7, -3}), 7, 5);
  QorMathLine2D degenerate(QorMathPoint2D(4, 4), QorMathVector2D(0, 0));
  EXPECT_FALSE(degenerate.IsValid());
  // With no direction to project along, the answer is the origin of the line, whatever the point.
  ExpectPoint2D(degenerate.Projection({9, 9}), 4, 4);
}

// Each row: a transformation, a point, its image computed by hand.
struct Transfo2DCase {
  // Passed to SCOPED_TRACE, so a failure names its row. The rows are filled by position, so the
  // order of these fields must match them.
  const char* name;
  QorMathTransformation2D transformation;
  QorMathPoint2D point;
  QorMathPoint2D image;
};

TEST(QorMathTransformation2D, ImagesOfPointsAgainstHandComputedValues) {
  // Rows with a centre work on the offset from it. Half turn about (1, 1): (2, 1) has offset (1,
  // 0), which turns to (-1, 0) and gives (0, 1). Scale 2 about (1, 1): (2, 3) has offset (1, 2),
  // which becomes (2, 4) and gives (3, 5).
  const Transfo2DCase cases[] = {
      {"identity", QorMathTransformation2D(), {3, -2}, {3, -2}},
      {"translation (10, 20)", QorMathTransformation2D::Translation(10, 20), {1, 0}, {11, 20}},
      {"quarter turn", QorMathTransformation2D::Rotation(QorMathPi / 2), {1, 0}, {0, 1}},
      {"quarter turn of (0, 1)", QorMathTransformation2D::Rotation(QorMathPi / 2), {0, 1}, {-1, 0}},
      {"eighth turn", QorMathTransformation2D::Rotation(QorMathPi / 4), {1, 0}, {kHalfRoot2, kHalfRoot2}},
      {"half turn about (1, 1)", QorMathTransformation2D::Rotation({1, 1}, QorMathPi), {2, 1}, {0, 1}},
      {"scale 3", QorMathTransformation2D::Scaling(3), {1, -2}, {3, -6}},
      {"scale 2 about (1, 1)", QorMathTransformation2D::Scaling({1, 1}, 2), {2, 3}, {3, 5}},
      // Translate(10, 20) after a quarter turn after scale 2: (1, 0) -> (2, 0) -> (0, 2) -> (10, 22).
      {"placement (10, 20), 90 deg, scale 2",
       QorMathTransformation2D::Translation(10, 20) * QorMathTransformation2D::Rotation(QorMathPi / 2) *
           QorMathTransformation2D::Scaling(2),
       {1, 0},
       {10, 22}},
      {"placement (10, 20), 90 deg, scale 2, of (0, 1)", QorMathTransformation2D(0, 2, -2, 0, 10, 20), {0, 1}, {8, 20}},
      // (c1..c6) = (1, 2, 3, 4, 5, 6): (x, y) -> (x + 3y + 5, 2x + 4y + 6).
      {"coefficients 1..6", QorMathTransformation2D(1, 2, 3, 4, 5, 6), {1, 1}, {9, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoint2D(c.transformation * c.point, c.image.GetX(), c.image.GetY());
  }
}

TEST(QorMathTransformation2D, CoefficientsLayoutAndVectors) {
  QorMathTransformation2D placement = QorMathTransformation2D::Translation(10, 20) *
                                      QorMathTransformation2D::Rotation(QorMathPi / 2) *
                                      QorMathTransformation2D::Scaling(2);
  double c[6] = {};
  ASSERT_EQ(placement.GetCoef(c), S_OK);
  // The X axis is doubled and turned to (0, 2), the Y axis to (-2, 0), and the translation stays
  // (10, 20) because it is applied last.
  const double expected[6] = {0, 2, -2, 0, 10, 20};
  // A tolerance is needed because the cosine of the rounded pi / 2 is a tiny number, not 0. The
  // message adds 1 to match the numbering c1 to c6.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c[i], expected[i], kTol) << "c" << i + 1;
  EXPECT_NEAR(placement.GetCoefficient(5), 10, kTol);
  // Numbers run from 1 to 6, so 7 is the first one past the end and gives 0 rather than an error.
  EXPECT_EQ(placement.GetCoefficient(7), 0.0);
  // Vectors ignore the translation.
  QorMathVector2D image = placement * QorMathVector2D(1, 0);
  EXPECT_NEAR(image.GetX(), 0, kTol);
  EXPECT_NEAR(image.GetY(), 2, kTol);
  // 0 * 0 - (-2) * 2 = 4, the square of the scale: the rotation and the translation do not affect
  // it.
  EXPECT_NEAR(placement.GetDeterminant(), 4, kTol);

  QorMathTransformation2D fromArray;
  ASSERT_EQ(fromArray.SetCoef(expected), S_OK);
  EXPECT_TRUE(fromArray.IsEqualTo(placement, kTol));
  EXPECT_EQ(fromArray.SetCoef(nullptr), E_INVALIDARG);
  EXPECT_EQ(fromArray.GetCoef(nullptr), E_INVALIDARG);
  // Confirms that the refused null array left the coefficients as they were.
  EXPECT_TRUE(fromArray.IsEqualTo(placement, kTol));
  EXPECT_TRUE(QorMathTransformation2D().IsIdentity());
  EXPECT_EQ(QorMathTransformation2D(), QorMathTransformation2D(1, 0, 0, 1, 0, 0));
}

TEST(QorMathTransformation2D, CompositionOrderAndInverse) {
  QorMathTransformation2D t = QorMathTransformation2D::Translation(5, 0);
  QorMathTransformation2D r = QorMathTransformation2D::Rotation(QorMathPi / 2);
  // (T * R)(1, 0) = T(0, 1) = (5, 1); (R * T)(1, 0) = R(6, 0) = (0, 6).
  ExpectPoint2D((t * r) * QorMathPoint2D(1, 0), 5, 1);
  ExpectPoint2D((r * t) * QorMathPoint2D(1, 0), 0, 6);

  QorMathTransformation2D placement(0, 2, -2, 0, 10, 20), inverse;
  ASSERT_EQ(placement.ComputeInverse(inverse), S_OK);
  // The inverse of p -> 2R(90)p + (10, 20) is q -> R(-90)(q - (10, 20)) / 2.
  const double expected[6] = {0, -0.5, 0.5, 0, -10, 5};
  double c[6];
  inverse.GetCoef(c);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c[i], expected[i], kTol) << "c" << i + 1;
  // X is 0.5 * 22 - 10 = 1 and Y is -0.5 * 10 + 5 = 0, which undoes the placement of (1, 0).
  ExpectPoint2D(inverse * QorMathPoint2D(10, 22), 1, 0);
  EXPECT_TRUE((placement * inverse).IsIdentity(kTol));

  // The second axis (2, 4) is twice the first (1, 2), so the determinant is 1 * 4 - 2 * 2 = 0. The
  // sevens make any write to the output visible.
  QorMathTransformation2D singular(1, 2, 2, 4, 0, 0), untouched(7, 7, 7, 7, 7, 7);
  EXPECT_EQ(singular.ComputeInverse(untouched), E_FAIL);
  EXPECT_EQ(untouched, QorMathTransformation2D(7, 7, 7, 7, 7, 7));
  EXPECT_EQ(QorMathTransformation2D::Scaling(0).ComputeInverse(untouched), E_FAIL);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The determinant is NaN here, and every ordered comparison with NaN is false. A singularity
  // test written only as "smaller than a limit" would let it through, so the check has to reject
  // NaN as well.
  EXPECT_EQ(QorMathTransformation2D(nan, 0, 0, 1, 0, 0).ComputeInverse(untouched), E_FAIL);
}

TEST(QorMath3D, VectorsDirectionsAndMatrices) {
  QorMathVector x(1, 0, 0), y(0, 1, 0);
  ExpectVector(x.Cross(y), 0, 0, 1);
  ExpectVector(x ^ y, 0, 0, 1);
  EXPECT_DOUBLE_EQ(QorMathVector(1, 2, 2).Norm(), 3.0);
  QorMathDirection d(0, 0, -5);
  ExpectVector(d, 0, 0, -1);
  EXPECT_FALSE(QorMathDirection(0, 0, 0).IsValid());

  // Given row by row: (2, 0, 0), (0, 3, 0), (1, 0, 4). The image of (1, 1, 1) is therefore the row
  // sums 2, 3 and 5, and the determinant is 2 * 3 * 4 = 24.
  QorMath3x3Matrix m(2, 0, 0, 0, 3, 0, 1, 0, 4);
  ExpectVector(m * QorMathVector(1, 1, 1), 2, 3, 5);
  EXPECT_NEAR(m.GetDeterminant(), 24, kTol);
  QorMath3x3Matrix inverse;
  ASSERT_EQ(m.ComputeInverse(inverse), S_OK);
  // The default matrix serves as the identity.
  EXPECT_TRUE((m * inverse).IsEqualTo(QorMath3x3Matrix(), kTol));
  double coef[9];
  ASSERT_EQ(m.GetCoef(coef), S_OK);
  EXPECT_EQ(coef[6], 1.0);  // row by row: a31
  ExpectVector(m.GetColumn(0), 2, 0, 1);
  // Indices start at 0: row 0, column 2 of the transpose is row 2, column 0 of m.
  EXPECT_EQ(m.GetTranspose().Get(0, 2), 1.0);
  // The second row is twice the first, so no inverse exists.
  QorMath3x3Matrix singular(1, 2, 3, 2, 4, 6, 0, 0, 1);
  EXPECT_EQ(singular.ComputeInverse(inverse), E_FAIL);
}

struct Transfo3DCase {
  const char* name;
  QorMathTransformation transformation;
  QorMathPoint point;
  QorMathPoint image;
};

TEST(QorMathTransformation, ImagesOfPointsAgainstHandComputedValues) {
  // Read in threes as the images of the axes: X goes to (0, 1, 0), Y to (-1, 0, 0), and Z stays.
  // So (1, 0, 0) becomes (0, 1, 0) and then (10, 21, 30).
  double c[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};  // quarter turn about Z, then (10, 20, 30)
  QorMathTransformation fromCoef;
  ASSERT_EQ(fromCoef.SetCoefficients(c), S_OK);
  // The third turn about (1, 1, 1) sends X to Y, Y to Z and Z to X; its axis is not of length 1,
  // which must not change the result. The half turn about the axis through (1, 0, 0) takes the X
  // offset 1 to -1, giving x = 0, and leaves z at 5.
  const Transfo3DCase cases[] = {
      {"identity", QorMathTransformation(), {1, 2, 3}, {1, 2, 3}},
      {"coefficients", fromCoef, {1, 0, 0}, {10, 21, 30}},
      {"coefficients, Y axis", fromCoef, {0, 1, 0}, {9, 20, 30}},
      {"translation", QorMathTransformation::Translation({1, -1, 2}), {0, 0, 0}, {1, -1, 2}},
      {"quarter turn about Z",
       QorMathTransformation::Rotation(QorMathO, {0, 0, 1}, QorMathPi / 2),
       {1, 0, 0},
       {0, 1, 0}},
      {"quarter turn about X",
       QorMathTransformation::Rotation(QorMathO, {1, 0, 0}, QorMathPi / 2),
       {0, 1, 0},
       {0, 0, 1}},
      {"third turn about (1,1,1)",
       QorMathTransformation::Rotation(QorMathO, {1, 1, 1}, 2 * QorMathPi / 3),
       {1, 0, 0},
       {0, 1, 0}},
      {"half turn about the Z axis through (1, 0, 0)",
       QorMathTransformation::Rotation({1, 0, 0}, {0, 0, 1}, QorMathPi),
       {2, 0, 5},
       {0, 0, 5}},
      {"scale 2 about (1, 1, 1)", QorMathTransformation::Scaling({1, 1, 1}, 2), {2, 1, 0}, {3, 1, -1}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    QorMathPoint image = k.transformation * k.point;
    ExpectPoint(image, k.image.GetX(), k.image.GetY(), k.image.GetZ());
  }
}

TEST(QorMathTransformation, CoefficientsCompositionAndInverse) {
  double in[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30}, out[12] = {};
  QorMathTransformation t;
  ASSERT_EQ(t.SetCoefficients(in), S_OK);
  ASSERT_EQ(t.GetCoefficients(out), S_OK);
  // Exact, because the coefficients are stored and read back without arithmetic.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], in[i]) << i;
  // A count of 9 would cover the linear part alone, yet it is refused: only all twelve are
  // accepted.
  EXPECT_EQ(t.GetCoefficients(out, 9), E_INVALIDARG);
  EXPECT_EQ(t.SetCoefficients(nullptr), E_INVALIDARG);
  // The first three coefficients form a column of the matrix, whereas GetCoef of the matrix itself
  // goes row by row.
  ExpectVector(t.GetMatrix().GetColumn(0), 0, 1, 0);
  ExpectVector(t * QorMathVector(1, 0, 0), 0, 1, 0);

  QorMathTransformation move = QorMathTransformation::Translation({1, 0, 0});
  // (move * t)(0) = (11, 20, 30); (t * move)(0) = t(1, 0, 0) = (10, 21, 30).
  ExpectPoint((move * t) * QorMathO, 11, 20, 30);
  ExpectPoint((t * move) * QorMathO, 10, 21, 30);

  QorMathTransformation inverse;
  ASSERT_EQ(t.ComputeInverse(inverse), S_OK);
  // Taking off the translation leaves (0, 1, 0), and the quarter turn back gives (1, 0, 0).
  ExpectPoint(inverse * QorMathPoint(10, 21, 30), 1, 0, 0);
  EXPECT_TRUE((t * inverse).IsIdentity(kTol));
  // The image of the Z axis is null, so space is flattened onto z = 0 and cannot be recovered.
  double flat[12] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  QorMathTransformation singular;
  singular.SetCoefficients(flat);
  QorMathTransformation untouched = move;
  EXPECT_EQ(singular.ComputeInverse(untouched), E_FAIL);
  EXPECT_EQ(untouched, move);

  QorMathTransformation axis;
  // X goes to (0, 1, 0), so the point (1, 0, 0) lands on (1, 2, 3) + (0, 1, 0) = (1, 3, 3).
  ASSERT_EQ(axis.SetFromOIJKToAxis({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}), S_OK);
  ExpectPoint(axis * QorMathPoint(1, 0, 0), 1, 3, 3);
  // The second vector is twice the first. The origin differs from the one set before, so the next
  // check would also reveal a call that wrote the translation before failing.
  EXPECT_EQ(axis.SetFromOIJKToAxis({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}), E_FAIL);
  ExpectPoint(axis * QorMathPoint(1, 0, 0), 1, 3, 3);
}

TEST(QorMathPlane, DefaultNormalProjectionsAndTransformation) {
  QorMathPlane xy;
  ExpectPoint(xy.GetOrigin(), 0, 0, 0);
  ExpectVector(xy.GetNormal(), 0, 0, 1);
  ExpectVector(QorMathOIJ.GetSecondDirection(), 0, 1, 0);

  // Directions (2, 0, 0) and (1, 3, 0): kept orthonormal as (1, 0, 0) and (0, 1, 0).
  QorMathPlane p({0, 0, 5}, {2, 0, 0}, {1, 3, 0});
  ASSERT_TRUE(p.IsValid());
  // Removing from (1, 3, 0) its part along X leaves (0, 3, 0), which normalises to (0, 1, 0).
  ExpectVector(p.GetSecondDirection(), 0, 1, 0);
  double u = 0, v = 0;
  // The offset from the origin (0, 0, 5) is (3, 4, 4); its components along the two directions are
  // 3 and 4, and the remaining 4 along the normal is the distance.
  p.Project({3, 4, 9}, u, v);
  EXPECT_NEAR(u, 3, kTol);
  EXPECT_NEAR(v, 4, kTol);
  ExpectPoint(p.Projection({3, 4, 9}), 3, 4, 5);
  EXPECT_NEAR(p.GetDistance({3, 4, 9}), 4, kTol);
  ExpectPoint(p.Evaluate(1, 2), 1, 2, 5);

  QorMathPlane yz({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ExpectVector(yz.GetNormal(), 1, 0, 0);
  QorMathPlane fromNormal({1, 1, 1}, {0, 0, 3});
  ASSERT_TRUE(fromNormal.IsValid());
  ExpectVector(fromNormal.GetNormal(), 0, 0, 1);
  // The offset (-1, -1, 3) along the unit normal gives 3; with the normal left at length 3 it
  // would give 9.
  EXPECT_NEAR(fromNormal.GetDistance({0, 0, 4}), 3, kTol);

  QorMathPlane parallel({0, 0, 0}, {1, 0, 0}, {-2, 0, 0});
  EXPECT_FALSE(parallel.IsValid());
  EXPECT_FALSE(QorMathPlane({0, 0, 0}, QorMathVector(0, 0, 0)).IsValid());

  // The XY plane under a quarter turn about X and a lift of 7 along Z becomes the XZ plane at z = 7.
  QorMathTransformation t = QorMathTransformation::Translation({0, 0, 7}) *
                            QorMathTransformation::Rotation(QorMathO, {1, 0, 0}, QorMathPi / 2);
  QorMathPlane image = t.ApplyToPlane(QorMathOIJ);
  ExpectPoint(image.GetOrigin(), 0, 0, 7);
  ExpectVector(image.GetFirstDirection(), 1, 0, 0);
  ExpectVector(image.GetSecondDirection(), 0, 0, 1);
  // The normal follows from the transformed directions: X cross Z is (0, -1, 0), pointing to
  // negative Y.
  ExpectVector(image.GetNormal(), 0, -1, 0);
}

TEST(QorMathFloat, SinglePrecisionValues) {
  QorMathPointf p(QorMathPoint(1.5, 2.5, -3));
  // These values have exact float forms, so narrowing them loses nothing and exact equality holds.
  EXPECT_EQ(p, QorMathPointf(1.5f, 2.5f, -3.0f));
  EXPECT_EQ(QorMathOf, QorMathPointf());
  QorMathDirectionf d(0.0f, 3.0f, 4.0f);
  // The input has length 5, and 3 / 5 has no exact float form, hence the comparison that allows
  // for rounding.
  EXPECT_FLOAT_EQ(d.y, 0.6f);
  EXPECT_FLOAT_EQ(d.z, 0.8f);
  EXPECT_EQ(QorMathPoint2Df(QorMathPoint2D(1, 2)).ToPoint2D(), QorMathPoint2D(1, 2));
}
