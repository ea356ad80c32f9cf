// The cutting plane built from the hooks of a derived class.
#include "QorWxnCuttingPlaneAdapter.h"
#include "QorMathConstants.h"

#include <gtest/gtest.h>

namespace {
// Rotating by a quarter turn in floating point leaves tiny remainders where exact zeros are
// expected, so the comparisons need a tolerance.
constexpr double kTol = 1e-12;

// Answers the two required hooks with fixed values and counts their calls together; the third hook
// keeps its default.
class HookedCuttingPlane : public QorWxnCuttingPlaneAdapter {
 public:
  HookedCuttingPlane(const QorMathTransformation& iTransformation, bool iReversed)
      : m_transformation(iTransformation), m_reversed(iReversed) {}
  bool IsCuttingPlaneReversed() override {
    ++m_calls;
    return m_reversed;
  }
  QorMathTransformation GetView3DTransformation() override {
    ++m_calls;
    return m_transformation;
  }
  int m_calls = 0;

 private:
  QorMathTransformation m_transformation;
  bool m_reversed;
};

void ExpectVector(const QorMathVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.GetX(), x, kTol);
  EXPECT_NEAR(v.GetY(), y, kTol);
  EXPECT_NEAR(v.GetZ(), z, kTol);
}
}  // namespace

TEST(QorWxnCuttingPlaneAdapter, PlaneOfTheViewTransformation) {
  struct Case {
    const char* name;
    QorMathTransformation transformation;
    bool reversed;
    QorMathPoint origin;
    QorMathVector first, second, normal;
  };
  // In the front view the rotation applies first and the lift second, so the origin ends at (0, 0,
  // 5); the other order would take it to (0, -5, 0). The normal is (1, 0, 0) × (0, 0, 1) = (0, -1,
  // 0).
  const Case cases[] = {
      {"identity", QorMathTransformation(), false, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"identity turned over", QorMathTransformation(), true, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      // A front view: X stays, Y goes to Z, seen from -Y; lifted to (0, 0, 5).
      {"front view at z 5",
       QorMathTransformation::Translation({0, 0, 5}) *
           QorMathTransformation::Rotation(QorMathO, {1, 0, 0}, QorMathPi / 2),
       false,
       {0, 0, 5},
       {1, 0, 0},
       {0, 0, 1},
       {0, -1, 0}},
      // A scaled matrix gives unit directions all the same.
      {"scaled by 3", QorMathTransformation::Scaling(QorMathO, 3), false, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HookedCuttingPlane hooks(c.transformation, c.reversed);
    // This starting plane matches none of the cases, so an output left unwritten would fail the
    // checks.
    QorMathPlane plane({9, 9, 9}, {0, 0, 1}, {1, 0, 0});
    ASSERT_EQ(hooks.GetCuttingPlane(plane), S_OK);
    // Two calls in all: one for the reversal and one for the transformation, whether or not the
    // plane is turned over.
    EXPECT_EQ(hooks.m_calls, 2);
    EXPECT_NEAR(plane.GetOrigin().DistanceTo(c.origin), 0, kTol);
    ExpectVector(plane.GetFirstDirection(), c.first.GetX(), c.first.GetY(), c.first.GetZ());
    ExpectVector(plane.GetSecondDirection(), c.second.GetX(), c.second.GetY(), c.second.GetZ());
    ExpectVector(plane.GetNormal(), c.normal.GetX(), c.normal.GetY(), c.normal.GetZ());
  }
}

TEST(QorWxnCuttingPlaneAdapter, AFlatTransformationLeavesThePlane) {
  // The values come in threes: the images of X, Y and Z, then the origin. X goes to (1, 0, 0) and
  // Y to (2, 0, 0); being parallel, they have a zero cross product and give no normal.
  double flat[12] = {1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0};  // X and Y both go to the X axis
  QorMathTransformation t;
  ASSERT_EQ(t.SetCoefficients(flat), S_OK);
  HookedCuttingPlane hooks(t, false);
  QorMathPlane plane({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(hooks.GetCuttingPlane(plane), E_FAIL);
  EXPECT_EQ(plane.GetOrigin(), QorMathPoint(1, 2, 3));
  // The normal is still that of the starting plane, (0, 1, 0) × (0, 0, 1) = (1, 0, 0), so the
  // failed call wrote nothing.
  ExpectVector(plane.GetNormal(), 1, 0, 0);
  // The class above does not override this hook, so the base's null handle comes back.
  EXPECT_TRUE(hooks.GetCuttingPlaneView() == nullptr);
}
