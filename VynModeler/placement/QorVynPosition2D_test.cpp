// 2D position answers of view instances and views, checked against hand-computed transformations.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Absorbs the rounding of sine and cosine, which do not give exact zeros at multiples of 90
// degrees.
constexpr double kTol = 1e-12;

// The failure text names the point, which tells apart cases that share the same placement.
void ExpectImage(const QorMathTransformation2D& t, QorMathPoint2D p, QorMathPoint2D expected) {
  QorMathPoint2D image = t * p;
  EXPECT_NEAR(image.GetX(), expected.GetX(), kTol) << "x of the image of (" << p.GetX() << ", " << p.GetY() << ")";
  EXPECT_NEAR(image.GetY(), expected.GetY(), kTol) << "y of the image of (" << p.GetX() << ", " << p.GetY() << ")";
}

// Cast to int so that it compares with plain literals without a signedness mismatch.
int ErrorCount() { return static_cast<int>(QorOMLog::Errors().size()); }
}  // namespace

// Each test starts with one sheet and one view, not yet placed; the tests make the instances they
// need.
class Position2DTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_view = m_doc->NewView();
    // Comes last, so that traces left by the set-up do not mix with those of the test body.
    ClearTraces();
  }
  // Takes down in reverse order: the handles are released before the session that made them, and
  // the session before the neighbours that were there first.
  void TearDown() override {
    m_view = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet, m_view;
};

TEST_F(Position2DTest, AnInstanceComposesScaleRotationAndTranslation) {
  // Placements set through the positioning (degrees), images computed by hand from
  // p -> s·R(a)·p + (x, y).
  struct Case {
    // The angle is given in degrees and may be negative or above 180. For the row (-5, 5), 180
    // degrees, scale 0.5, the point (2, 2) turns to (-2, -2), shrinks to (-1, -1) and lands on
    // (-6, 4).
    double x, y, degrees, scale;
    QorMathPoint2D point, image;
  } cases[] = {
      {10, 20, 90, 2, {1, 0}, {10, 22}},
      {10, 20, 90, 2, {0, 1}, {8, 20}},
      {0, 0, 0, 1, {3, -4}, {3, -4}},
      {-5, 5, 180, 0.5, {2, 2}, {-6, 4}},
      {1, 1, 45, std::sqrt(2.0), {1, 0}, {2, 2}},
      {100, 0, -90, 3, {1, 1}, {103, -3}},
      {0, 0, 270, 1, {1, 0}, {0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // A new instance for each row, so no placement carries over from the row before.
    QorBaseUnknown_var instance = m_doc->PlaceViewRadians(m_view, m_sheet);
    QorIRyxViewPositioning_var positioning(instance);
    ASSERT_EQ(positioning->SetPosition(c.x, c.y), S_OK);
    ASSERT_EQ(positioning->SetAngle(c.degrees), S_OK);
    ASSERT_EQ(positioning->SetScale(c.scale), S_OK);
    QorIZebPosition2D_var position(instance);
    ASSERT_TRUE(position);
    ExpectImage(position->Get2DObjectTransfo(), c.point, c.image);
    double x = 0, y = 0, radians = 0, scale = 0;
    EXPECT_EQ(position->Get2DObjectPosition(x, y), S_OK);
    EXPECT_EQ(position->Get2DObjectRotation(radians), S_OK);
    EXPECT_EQ(position->Get2DObjectScale(scale), S_OK);
    // Position and scale are compared exactly because they pass through unchanged; the angle needs
    // a tolerance, having been converted from degrees to radians.
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_NEAR(radians, c.degrees * QorMathPi / 180, kTol);
    EXPECT_EQ(scale, c.scale);
    EXPECT_EQ(position->ApplyRotation(), 1);
    EXPECT_EQ(position->ApplyScale(), 1);
  }
  EXPECT_EQ(ErrorCount(), 0);
}

// Fixes the order of the coefficients, which the image tests cannot show. The angle is given in
// radians here, and 2·R(90°) has the columns (0, 2) and (-2, 0).
TEST_F(Position2DTest, TheCoefficientsOfAPlacementAreScaledRotationAndTranslation) {
  QorBaseUnknown_var instance = m_doc->PlaceViewRadians(m_view, m_sheet, 10, 20, QorMathPi / 2, 2);
  double c[6];
  QorIZebPosition2D_var(instance)->Get2DObjectTransfo().GetCoef(c);
  const double expected[6] = {0, 2, -2, 0, 10, 20};
  // The label counts from 1, so c[0] is reported as c1.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c[i], expected[i], kTol) << "c" << i + 1;
}

TEST_F(Position2DTest, AnInstanceWithoutCoreViewInstanceAnswersTheIdentityAfterOneCheck) {
  QorBaseUnknown_var bare = m_doc->PlaceViewRadians(m_view, m_sheet);
  // Only the core view instance is withheld; the 2D position interface still answers, which the
  // ASSERT below confirms.
  QorPLMComponent::Of(bare)->Withhold(IID_QorIVynCoreViewInstance);
  QorIZebPosition2D_var position(bare);
  ASSERT_TRUE(position);
  EXPECT_TRUE(position->Get2DObjectTransfo().IsIdentity());
  EXPECT_EQ(ErrorCount(), 1);
  // Distinct non-zero values, so that any write by a failing call would show.
  double x = 7, y = 8, value = 9;
  EXPECT_EQ(position->Get2DObjectPosition(x, y), E_UNEXPECTED);
  EXPECT_EQ(position->Get2DObjectRotation(value), E_UNEXPECTED);
  EXPECT_EQ(position->Get2DObjectScale(value), E_UNEXPECTED);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
  EXPECT_EQ(value, 9.0);
  EXPECT_EQ(position->ApplyRotation(), 1);
  EXPECT_EQ(position->ApplyScale(), 1);
  // One check from the transformation and one from each of the three failing getters; the two
  // Apply calls add none, as they do not look for the core view instance.
  EXPECT_EQ(ErrorCount(), 4);
}

TEST_F(Position2DTest, AViewTakesPartOnlyWithItsScaleAndOnlyWhenItHoldsIt) {
  QorIVynCoreView_var core(m_view);
  // Set once before the loop, so the differing answers come from the status alone.
  ASSERT_EQ(core->SetScale(4), S_OK);
  struct Case {
    // Status 1 makes the view answer its own 4; status 2 makes it answer 1, although 4 was set
    // before.
    int status;
    double scale;
  } cases[] = {{1, 4}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    int status = c.status;
    ASSERT_EQ(core->SetScaleStatus(status), S_OK);
    QorIZebPosition2D_var position(m_view);
    ASSERT_TRUE(position);
    double scale = 0;
    EXPECT_EQ(position->Get2DObjectScale(scale), S_OK);
    EXPECT_EQ(scale, c.scale);
    QorMathTransformation2D t = position->Get2DObjectTransfo();
    // Compared with a pure scaling, which also proves that no translation or rotation slips in.
    EXPECT_TRUE(t.IsEqualTo(QorMathTransformation2D::Scaling(c.scale), kTol));
    ExpectImage(t, {1, 1}, {c.scale, c.scale});
  }
  // A view has no position nor rotation of its own: S_FALSE, the caller's values stay.
  QorIZebPosition2D_var position(m_view);
  double x = 3, y = 4, radians = 5;
  EXPECT_EQ(position->Get2DObjectPosition(x, y), S_FALSE);
  EXPECT_EQ(position->Get2DObjectRotation(radians), S_FALSE);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(radians, 5.0);
  EXPECT_EQ(position->ApplyRotation(), 1);
  EXPECT_EQ(position->ApplyScale(), 1);
  EXPECT_EQ(ErrorCount(), 0);
}

// Fails the two reads behind the scale in turn, first the status and then the scale itself; in
// both cases the caller's value must survive.
TEST_F(Position2DTest, AViewWhoseScaleCannotBeToldAnswersTheIdentity) {
  QorIVynCoreView_var(m_view)->SetScale(4);
  // Status 1 with scale 4 would normally give a scaling by 4, so an identity below can only come
  // from the failure.
  int status = 1;
  QorIVynCoreView_var(m_view)->SetScaleStatus(status);
  QorVynPlacementNeighbours::FailViewScaleStatusAccess(true);
  QorIZebPosition2D_var position(m_view);
  double scale = 9;
  EXPECT_EQ(position->Get2DObjectScale(scale), E_UNEXPECTED);
  EXPECT_EQ(scale, 9.0);
  EXPECT_TRUE(position->Get2DObjectTransfo().IsIdentity());
  // The status must work again, or the call below would stop there and never reach the failing
  // GetScale.
  QorVynPlacementNeighbours::FailViewScaleStatusAccess(false);
  QorCoreTestSwitches::GetViewScale.FailAlways();
  EXPECT_EQ(position->Get2DObjectScale(scale), E_UNEXPECTED);
  // Two checks while the status access failed, one from the direct call and one from inside
  // Get2DObjectTransfo, and a third from the failing GetScale.
  EXPECT_EQ(ErrorCount(), 3);

  // No core view: the identity after one check.
  QorOMLog::Clear();
  QorBaseUnknown_var bare = m_doc->NewView();
  QorPLMComponent::Of(bare)->Withhold(IID_QorIVynCoreView);
  QorIZebPosition2D_var barePosition(bare);
  ASSERT_TRUE(barePosition);
  EXPECT_TRUE(barePosition->Get2DObjectTransfo().IsIdentity());
  // Get2DObjectTransfo returns at its own check and never calls Get2DObjectScale, which would have
  // reported a second one.
  EXPECT_EQ(ErrorCount(), 1);
}
