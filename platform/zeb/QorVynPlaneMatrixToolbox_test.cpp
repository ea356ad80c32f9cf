// The conversions between a view's 3D matrix and its plane, and the B-Rep faces and plane
// geometries that associative planes designate.
#include "QorVynPlaneMatrixToolbox.h"
#include "QorBRepFace.h"
#include "QorIBRepAccess.h"
#include "QorILinkableObject.h"
#include "QorPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The switches and the call log are shared by the whole process, so each test starts by resetting
// both; otherwise a switch or a call left by an earlier test would change its result.
class PlaneMatrixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorVynPlaneMatrixToolbox::ClearCalls();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    // The local handles of a test are gone when TearDown runs, so a count that differs from the
    // one taken in SetUp means that a component was kept or released once too often.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static void ExpectNear(const QorMathVector& a, const QorMathVector& b) {
    EXPECT_NEAR(a.GetX(), b.GetX(), 1e-12);
    EXPECT_NEAR(a.GetY(), b.GetY(), 1e-12);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), 1e-12);
  }
  // Points are compared as vectors from the origin, which lets the overload above do the work.
  static void ExpectNear(const QorMathPoint& a, const QorMathPoint& b) { ExpectNear(a - QorMathO, b - QorMathO); }
  long m_live = 0;
};

TEST_F(PlaneMatrixTest, APlaneGoesToAMatrixAndBackAgain) {
  // This makes (r, r, 0) a unit vector: 0.5 + 0.5 = 1.
  const double r = std::sqrt(0.5);
  const struct {
    QorMathPlane plane;
    const char* name;
  } cases[] = {
      {QorMathPlane(), "the XY plane"},
      {QorMathPlane(QorMathPoint(10, -2, 5), QorMathVector(0, 1, 0), QorMathVector(0, 0, 1)),
       "a YZ plane off the origin"},
      {QorMathPlane(QorMathPoint(1, 2, 3), QorMathVector(r, r, 0), QorMathVector(0, 0, 2)), "a slanted plane"},
  };
  // The expected directions are read back from the plane and not taken from the arguments above,
  // so the second direction of length 2 in the last case needs no special treatment.
  for (const auto& c : cases) {
    QorMathTransformation matrix;
    ASSERT_EQ(QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(c.plane, 1e-6, 0, 0, -1, matrix), S_OK) << c.name;
    // The origin and the directions are the images of O, X and Y; the normal that of Z.
    ExpectNear(matrix * QorMathO, c.plane.GetOrigin());
    ExpectNear(matrix * QorMathVector(1, 0, 0), c.plane.GetFirstDirection());
    ExpectNear(matrix * QorMathVector(0, 1, 0), c.plane.GetSecondDirection());
    ExpectNear(matrix * QorMathVector(0, 0, 1), c.plane.GetNormal());
    QorMathPlane* back = nullptr;
    // -1 is none of the statuses the toolbox writes (0, 1 or 2), so a status left unwritten would
    // show.
    int status = -1;
    ASSERT_EQ(QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(matrix, 1e-6, 0, -1, back, status), S_OK) << c.name;
    // Ownership is taken before the next assertion, because a failing ASSERT leaves the test at
    // once and would leak the plane.
    std::unique_ptr<QorMathPlane> owned(back);
    ASSERT_TRUE(back);
    EXPECT_EQ(status, 0);
    ExpectNear(back->GetOrigin(), c.plane.GetOrigin());
    ExpectNear(back->GetFirstDirection(), c.plane.GetFirstDirection());
    ExpectNear(back->GetSecondDirection(), c.plane.GetSecondDirection());
  }
}

// Runs the inversion on a plane at height 4 with axes X and Y: X and the origin stay, Y and the
// normal change sign.
TEST_F(PlaneMatrixTest, AnInvertedPlaneKeepsItsFirstDirectionAndTurnsOver) {
  const QorMathPlane plane(QorMathPoint(0, 0, 4), QorMathVector(1, 0, 0), QorMathVector(0, 1, 0));
  QorMathTransformation matrix;
  ASSERT_EQ(QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(plane, 1e-6, 1, 0, -1, matrix), S_OK);
  ExpectNear(matrix * QorMathVector(1, 0, 0), QorMathVector(1, 0, 0));
  ExpectNear(matrix * QorMathVector(0, 1, 0), QorMathVector(0, -1, 0));
  ExpectNear(matrix * QorMathVector(0, 0, 1), QorMathVector(0, 0, -1));
  ExpectNear(matrix * QorMathO, QorMathPoint(0, 0, 4));
}

TEST_F(PlaneMatrixTest, ACaptureOfAnIndirectMatrixTakesTheNormalAlongItsViewDirection) {
  // X and Y of the XY plane, Z towards -Z: an indirect axis system.
  QorMathTransformation indirect;
  // The coefficients come in threes: the images of X, Y and Z, then the translation. Here X cross
  // Y is (0,0,1) and its product with Z is -1, which makes the system indirect.
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0};
  ASSERT_EQ(indirect.SetCoefficients(c, 12), S_OK);
  for (unsigned char capture : {0, 1}) {
    QorMathPlane* plane = nullptr;
    int status = -1;
    ASSERT_EQ(QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(indirect, 1e-6, capture, -1, plane, status), S_OK);
    std::unique_ptr<QorMathPlane> owned(plane);
    // The same matrix gives both results: without the capture flag the plane keeps Y and its
    // normal (0,0,1) with status 0; with the flag Y is reversed, the normal becomes (0,0,-1) and
    // the status is 2.
    EXPECT_EQ(status, capture ? 2 : 0);
    ExpectNear(plane->GetNormal(), QorMathVector(0, 0, capture ? -1 : 1));
  }
}

TEST_F(PlaneMatrixTest, RefusalsLeaveNoPlaneAndTheMatrixUnchanged) {
  // The image of Y is (2,0,0), twice that of X, so their cross product is zero and no plane is
  // spanned.
  const double flat[12] = {1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0};  // X and Y parallel
  QorMathTransformation degenerate;
  ASSERT_EQ(degenerate.SetCoefficients(flat, 12), S_OK);
  QorMathPlane given;
  // A non-null pointer to a local object shows that the toolbox writes null over it and does not
  // try to delete it.
  QorMathPlane* plane = &given;  // overwritten with null
  int status = -1;
  EXPECT_EQ(QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(degenerate, 1e-6, 0, -1, plane, status), E_FAIL);
  EXPECT_EQ(plane, nullptr);
  EXPECT_EQ(status, 1);
  // The status is not checked for this call or the next, since both return before the toolbox
  // writes it.
  EXPECT_EQ(QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(QorMathTransformation(), -1.0, 0, -1, plane, status),
            E_INVALIDARG);
  // The arguments of the next call are valid, so its E_FAIL can only come from the switch.
  QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrixSwitch.FailNext();
  EXPECT_EQ(QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(QorMathTransformation(), 1e-6, 0, -1, plane, status),
            E_FAIL);
  EXPECT_EQ(plane, nullptr);

  // A translated matrix is used because a default one could not tell "unchanged" from "reset" in
  // the final comparison.
  const QorMathTransformation moved = QorMathTransformation::Translation(QorMathVector(1, 2, 3));
  QorMathTransformation matrix = moved;
  // The second direction is twice the first, so the plane has no normal and is invalid.
  const QorMathPlane invalid(QorMathO, QorMathVector(1, 0, 0), QorMathVector(2, 0, 0));
  ASSERT_FALSE(invalid.IsValid());
  EXPECT_EQ(QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(invalid, 1e-6, 0, 0, -1, matrix), E_FAIL);
  EXPECT_EQ(QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(QorMathPlane(), -1.0, 0, 0, -1, matrix), E_INVALIDARG);
  QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlaneSwitch.FailNext();
  EXPECT_EQ(QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(QorMathPlane(), 1e-6, 0, 0, -1, matrix), E_FAIL);
  EXPECT_EQ(matrix, moved);
}

TEST_F(PlaneMatrixTest, EveryCallIsKeptWithItsArguments) {
  QorMathTransformation matrix;
  // The values differ from the defaults of the call record, so a field that was not copied would
  // show. 0.5 and 0.25 are exact in binary, which allows EXPECT_EQ on the tolerances.
  QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(QorMathPlane(), 0.5, 1, 1, 1, matrix);
  QorMathPlane* plane = nullptr;
  int status = 0;
  QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(matrix, 0.25, 0, -1, plane, status);
  // The plane belongs to the caller; deleting null would do nothing if the call had failed.
  delete plane;
  // Calls returns a copy, so this list does not change when the log is cleared below.
  const std::vector<QorVynPlaneMatrixCall> calls = QorVynPlaneMatrixToolbox::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, "Eval3DMatrixFromPlane");
  EXPECT_EQ(calls[0].tolerance, 0.5);
  EXPECT_TRUE(calls[0].inversion);
  EXPECT_TRUE(calls[0].capture);
  EXPECT_EQ(calls[0].selector, 1);
  EXPECT_EQ(calls[1].operation, "EvalPlaneFrom3DMatrix");
  EXPECT_EQ(calls[1].tolerance, 0.25);
  EXPECT_FALSE(calls[1].capture);
  EXPECT_EQ(calls[1].selector, -1);
  QorVynPlaneMatrixToolbox::ClearCalls();
  EXPECT_TRUE(QorVynPlaneMatrixToolbox::Calls().empty());
}

TEST_F(PlaneMatrixTest, AFaceGivesItsGeometriesSurfaceFirstAndIsLinkable) {
  const QorMathPlane math(QorMathPoint(0, 0, 7), QorMathVector(0, 1, 0), QorMathVector(-1, 0, 0));
  QorListValQorBaseUnknown_var geometries;
  geometries.Append(QorPlane::Create(math));
  // A face without geometries serves here as a component that is not a QorPlane, for the negative
  // check on read[2].
  geometries.Append(QorBRepFace::Create(QorListValQorBaseUnknown_var()));  // any other geometry
  QorBaseUnknown_var face = QorBRepFace::Create(geometries);
  QorIBRepAccess_var access(face);
  ASSERT_TRUE(access);
  QorListValQorBaseUnknown_var read;
  // If the list were not emptied, it would hold three elements and the plane would be at position
  // 2 instead of 1.
  read.Append(face);  // emptied first
  ASSERT_EQ(access->ListGeometries(read), S_OK);
  ASSERT_EQ(read.Size(), 2);
  QorPlane* plane = QorPlane::Of(read[1]);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->GetMathPlane().GetOrigin(), math.GetOrigin());
  EXPECT_FALSE(QorPlane::Of(read[2]));
  EXPECT_FALSE(QorPlane::Of(face));
  EXPECT_TRUE(QorILinkableObject_var(face));
  // A plane geometry is no B-Rep element.
  EXPECT_FALSE(QorIBRepAccess_var(read[1]));
}

}  // namespace
