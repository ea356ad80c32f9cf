// Placement of sheet instances: four numbers kept by the extension.
#include "placement/QorEVynSheetPositioning.h"

#include "QorIRyxViewPositioning.h"
#include "QorIZebPosition2D.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A bare platform component whose late type the test chooses.
class SheetInstanceComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(SheetInstanceComponent)
};
// The class itself is tied to no sheet type. It becomes a sheet instance only through the late
// type set in MakeSheetInstance.
QOR_IMPLEMENT_CLASS(SheetInstanceComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBaseUnknown_var MakeSheetInstance() {
  QorBaseUnknown* raw = SheetInstanceComponent::CreateItself();
  // Set before the first interface is asked for, because the extensions are registered under this
  // type name.
  QorOMRuntime::SetLateType(raw, "PCCMemVYNSheetInstance");
  QorBaseUnknown_var component(raw);
  // Gives up the reference held since creation, so that the returned handle is the only owner and
  // the component goes away with it.
  raw->Release();
  return component;
}

class SheetPositioningTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    // Cleared after the base set-up, so that the checks for no events and no errors see only what
    // the test itself does.
    ClearTraces();
  }
  void TearDown() override { VynKitTest::TearDown(); }
};

// For values that pass through sine, cosine or the conversion to radians. Numbers that are merely
// stored are compared exactly.
constexpr double kTol = 1e-12;

}  // namespace

TEST_F(SheetPositioningTest, ANewSheetInstanceAnswersTheDefaultsAndTheIdentity) {
  QorBaseUnknown_var instance = MakeSheetInstance();
  QorIRyxViewPositioning_var positioning(instance);
  QorIZebPosition2D_var position(instance);
  // The two interfaces are registered in different ways, one by BOA and one by tie, so both are
  // tested before use.
  ASSERT_TRUE(positioning && position);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(0, 0));
  EXPECT_EQ(positioning->GetAngle(), 0.0);
  EXPECT_EQ(positioning->GetScale(), 1.0);
  EXPECT_TRUE(position->Get2DObjectTransfo().IsIdentity(kTol));
  EXPECT_EQ(position->ApplyRotation(), 1);
  EXPECT_EQ(position->ApplyScale(), 1);
  EXPECT_STREQ(QorEVynSheetPositioning::ClassName(), "QorEVynSheetPositioning");
  // Reading the defaults must not record an event either.
  EXPECT_TRUE(QorOMRecorder::Events().empty());
}

TEST_F(SheetPositioningTest, SettersKeepWhatTheyAreGivenAndNotifyNothing) {
  QorBaseUnknown_var instance = MakeSheetInstance();
  QorIRyxViewPositioning_var positioning(instance);
  // Written with one pair of functions and read with the other, in both directions, which shows
  // that position and origin are the same two numbers.
  EXPECT_EQ(positioning->SetPosition(12.5, -3), S_OK);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(12.5, -3));
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(4, 5)), S_OK);
  double x = 0, y = 0;
  EXPECT_EQ(positioning->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(y, 5.0);
  EXPECT_EQ(positioning->SetAngle(30), S_OK);
  EXPECT_EQ(positioning->GetAngle(), 30.0);
  double angle = 0;
  EXPECT_EQ(positioning->GetAngle(angle), S_OK);
  EXPECT_EQ(angle, 30.0);
  EXPECT_EQ(positioning->SetScale(0.25), S_OK);
  double scale = 0;
  EXPECT_EQ(positioning->GetScale(scale), S_OK);
  EXPECT_EQ(scale, 0.25);
  // Null is enough here, as the observer is neither kept nor called.
  EXPECT_EQ(positioning->AddViewPosObserver(nullptr), S_OK);
  EXPECT_EQ(positioning->RemoveViewPosObserver(nullptr), S_OK);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SheetPositioningTest, TheRotationIsTheAngleInRadiansAndTheTransformationComposesOnce) {
  // Hand-computed images of (1, 0) and (0, 1) under s·R(a)·p + (x, y).
  struct Case {
    double x, y, degrees, scale;
    QorMathPoint2D imageOfX, imageOfY;
  } cases[] = {
      {10, 20, 90, 2, {10, 22}, {8, 20}},
      {0, 0, 180, 1, {-1, 0}, {0, -1}},
      {-5, 1, 45, std::sqrt(2.0), {-4, 2}, {-6, 2}},
      {3, 4, 0, 0.5, {3.5, 4}, {3, 4.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    QorBaseUnknown_var instance = MakeSheetInstance();
    QorIRyxViewPositioning_var positioning(instance);
    positioning->SetPosition(c.x, c.y);
    positioning->SetAngle(c.degrees);
    positioning->SetScale(c.scale);
    // The position interface is fetched after the setters ran on the other one, so it must read
    // the same extension object and not a new one with defaults.
    QorIZebPosition2D_var position(instance);
    // Starts at -1, which no row expects, so an output left unwritten would be noticed.
    double radians = -1;
    EXPECT_EQ(position->Get2DObjectRotation(radians), S_OK);
    EXPECT_NEAR(radians, c.degrees * QorMathPi / 180, kTol);
    double s = 0, x = 0, y = 0;
    EXPECT_EQ(position->Get2DObjectScale(s), S_OK);
    EXPECT_EQ(s, c.scale);
    EXPECT_EQ(position->Get2DObjectPosition(x, y), S_OK);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    QorMathTransformation2D t = position->Get2DObjectTransfo();
    // Two points are used because one image alone would not reveal a mirrored Y axis.
    QorMathPoint2D ix = t * QorMathPoint2D(1, 0), iy = t * QorMathPoint2D(0, 1);
    EXPECT_NEAR(ix.GetX(), c.imageOfX.GetX(), kTol);
    EXPECT_NEAR(ix.GetY(), c.imageOfX.GetY(), kTol);
    EXPECT_NEAR(iy.GetX(), c.imageOfY.GetX(), kTol);
    EXPECT_NEAR(iy.GetY(), c.imageOfY.GetY(), kTol);
  }
}

TEST_F(SheetPositioningTest, LiteralsAreRefusedWithOneCheckEach) {
  QorBaseUnknown_var instance = MakeSheetInstance();
  QorIRyxViewPositioning_var positioning(instance);
  EXPECT_TRUE(!positioning->GetXAsLiteral());
  EXPECT_TRUE(!positioning->GetYAsLiteral());
  EXPECT_TRUE(!positioning->GetAngleAsLiteral());
  EXPECT_TRUE(!positioning->GetScaleAsLiteral());
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  // One line for each of the four calls; the count is asserted so that a missing or doubled check
  // fails before the texts are compared.
  ASSERT_EQ(lines.size(), 4u);
  for (const VynCheckLine& line : lines) {
    EXPECT_EQ(line.KindAndText(), "BOOL IS FALSE|Should not be called");
    EXPECT_EQ(line.file, "VynModeler/placement/QorEVynSheetPositioning.cpp");
  }
}

TEST_F(SheetPositioningTest, EachSheetInstanceKeepsItsOwnNumbers) {
  QorBaseUnknown_var first = MakeSheetInstance(), second = MakeSheetInstance();
  // The second instance is read after the first was moved: a shared extension object would answer
  // (1, 2) for both. The handle used for the move is temporary, so the last line also shows that
  // the numbers outlive it.
  QorIRyxViewPositioning_var(first)->SetPosition(1, 2);
  EXPECT_EQ(QorIRyxViewPositioning_var(second)->GetOrigin(), QorMathPoint2D(0, 0));
  EXPECT_EQ(QorIRyxViewPositioning_var(first)->GetOrigin(), QorMathPoint2D(1, 2));
}
