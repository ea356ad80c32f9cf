// The cutting plane of applicative views: the plane of the view's private 3D position.
#include "views/QorEVynApplicativeViewCuttingPlane.h"

#include "QorFeatObject.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebCuttingPlane.h"
#include "QorMathConstants.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

namespace {
// A rotation by a quarter turn computed in doubles leaves residues of about 1e-16 where the exact
// value is 0, so coordinates are compared with a margin far above that.
constexpr double kTol = 1e-12;

// The private 3D position of applicative views while a test runs: it writes the matrix it is given
// and answers the result it is given.
QorMathTransformation g_matrix;
// Answered after the matrix has been written, so a test can combine a failing result with a matrix
// that was filled in.
HRESULT g_result = S_OK;
int g_reads = 0;
// The extension is stateless, so what it answers and what it counts live in the globals above,
// where the tests can set and read them.
class CuttingPlaneTestPositionPrivate : public QorIVynView3DPositionPrivate {
  QOR_DECLARE_CLASS(CuttingPlaneTestPositionPrivate)
 public:
  HRESULT GetPositionReferenceId(QorIAdpPLMIdentificator_var&) override { return E_NOTIMPL; }
  HRESULT Get3DMatrix(QorMathTransformation& oMatrix) override {
    ++g_reads;
    // The matrix is written whatever g_result says. The test of the failed read depends on this
    // order to see the translation arrive in spite of E_FAIL.
    oMatrix = g_matrix;
    return g_result;
  }
  HRESULT SetPositionReferenceId(const QorIAdpPLMIdentificator_var&) override { return E_NOTIMPL; }
  HRESULT Set3DMatrix(const QorMathTransformation&) override { return E_NOTIMPL; }
  HRESULT AddPositionListener(const QorIVynView3DPositionListener_var&) override { return E_NOTIMPL; }
  HRESULT RemovePositionListener(const QorIVynView3DPositionListener_var&) override { return E_NOTIMPL; }
  QorBaseUnknown_var GetCoreViewFeature() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(CuttingPlaneTestPositionPrivate, TypeOfClass_StatelessExtension, QorIVynView3DPositionPrivate,
                    "QorVynTestNone")
void ExpectPoint(const QorMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, kTol);
  EXPECT_NEAR(p.GetY(), y, kTol);
  EXPECT_NEAR(p.GetZ(), z, kTol);
}
// Directions are compared with their sign, so a normal that is turned over fails instead of
// passing as the same plane.
void ExpectDirection(const QorMathDirection& d, double x, double y, double z) {
  EXPECT_NEAR(d.GetX(), x, kTol);
  EXPECT_NEAR(d.GetY(), y, kTol);
  EXPECT_NEAR(d.GetZ(), z, kTol);
}

// A front view lifted to y = -50: X stays, Y goes to Z, the normal to -Y.
QorMathTransformation FrontView() {
  // The right-hand factor acts first. The origin stays at 0 under the rotation and then moves to
  // (0, -50, 0). With the factors swapped, the shift would be rotated too and the origin would end
  // at (0, 0, -50).
  return QorMathTransformation::Translation({0, -50, 0}) *
         QorMathTransformation::Rotation(QorMathO, {1, 0, 0}, QorMathPi / 2);
}

class ApplicativeViewCuttingPlaneTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // The globals outlive a test, so each one starts from the identity, S_OK and a count of zero.
    g_matrix = QorMathTransformation();
    g_result = S_OK;
    g_reads = 0;
    m_applicative = QorFeatObject::CreateFeature("VynApplicativeView");
  }
  void TearDown() override {
    // The feature is released before the base class ends the session in which it was made.
    m_applicative = nullptr;
    VynSessionTest::TearDown();
  }
  QorBaseUnknown_var m_applicative;
};

TEST_F(ApplicativeViewCuttingPlaneTest, ThePlaneIsThatOfTheViewsPrivate3DMatrix) {
  // The double is held in a local while the cutting plane is read. The test of the missing
  // position leaves it out on purpose.
  auto position = VynKit::Double<QorIVynView3DPositionPrivate, CuttingPlaneTestPositionPrivate>("VynApplicativeView");
  g_matrix = FrontView();
  QorIZebCuttingPlane_var cutting(m_applicative);
  ASSERT_TRUE(cutting);
  QorMathPlane plane;
  EXPECT_EQ(cutting->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, -50, 0);
  ExpectDirection(plane.GetFirstDirection(), 1, 0, 0);
  // The second direction is the image of Y under the quarter turn about X, (0, 0, 1), and X cross
  // Z gives the normal (0, -1, 0) checked next.
  ExpectDirection(plane.GetSecondDirection(), 0, 0, 1);
  ExpectDirection(plane.GetNormal(), 0, -1, 0);  // not turned over
  // One request costs one read of the matrix, so origin and directions come from the same reading.
  EXPECT_EQ(g_reads, 1);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // One linked tie per view.
  EXPECT_EQ(QorIZebCuttingPlane_var(m_applicative).Get(), cutting.Get());
}

TEST_F(ApplicativeViewCuttingPlaneTest, WithoutA3DPositionThePlaneIsTheIdentitysAfterACheck) {
  QorMathPlane plane;
  // The call succeeds although no position answers, so the log line is the sole sign that this
  // plane is a fallback and not the view's own.
  EXPECT_EQ(QorIZebCuttingPlane_var(m_applicative)->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, 0, 0);
  ExpectDirection(plane.GetNormal(), 0, 0, 1);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(ApplicativeViewCuttingPlaneTest, AFailedReadKeepsWhatTheReadLeftAfterACheck) {
  auto position = VynKit::Double<QorIVynView3DPositionPrivate, CuttingPlaneTestPositionPrivate>("VynApplicativeView");
  g_matrix = QorMathTransformation::Translation({1, 2, 3});
  // With the non-identity translation set above, an origin of (1, 2, 3) shows that the written
  // matrix is used, while (0, 0, 0) would mean the identity had replaced it.
  g_result = E_FAIL;
  QorMathPlane plane;
  EXPECT_EQ(QorIZebCuttingPlane_var(m_applicative)->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 1, 2, 3);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kBoolFalse), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);

  // A matrix that flattens the view's plane gives no plane: the adapter refuses it.
  double flat[12] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  g_matrix.SetCoefficients(flat);
  g_result = S_OK;
  // The starting origin is neither the zero point nor the translation used above, so finding (9,
  // 9, 9) after the call shows that a refusal leaves the output alone.
  QorMathPlane untouched(QorMathPoint(9, 9, 9), QorMathVector(0, 0, 1));
  // The read itself answers S_OK this time, so E_FAIL can come from nothing but the matrix. A
  // failed read is tolerated, a degenerate matrix is not.
  EXPECT_EQ(QorIZebCuttingPlane_var(m_applicative)->GetCuttingPlane(untouched), E_FAIL);
  ExpectPoint(untouched.GetOrigin(), 9, 9, 9);
}

TEST_F(ApplicativeViewCuttingPlaneTest, OtherFeaturesHaveNoCuttingPlane) {
  EXPECT_FALSE(QorIZebCuttingPlane_var(QorFeatObject::CreateFeature("VynCaptureApplicativeView")));
}

}  // namespace
