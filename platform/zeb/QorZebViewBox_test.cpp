// The view box and its toolbox: defaults, values read back, the faces of the projection views, the
// sides of a view, the primary-view selection and the failure switches.
#include "QorZebViewBox.h"
#include "QorMathTransformation.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorZebViewBoxToolbox.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Tolerance for components that come out of the plane arithmetic; values that are merely stored
// and read back are compared exactly.
constexpr double kTol = 1e-12;

// A plain object that is no view box, used where Update needs some non-null view set.
class Probe : public QorBaseUnknown {
  QOR_DECLARE_CLASS(Probe)
};
QOR_IMPLEMENT_CLASS(Probe, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

class ViewBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebViewBoxTestSwitches::ResetAll();
    QorOMRecorder::Clear();
    // Taken before the test body creates anything, as the baseline for the leak check in TearDown.
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebViewBoxTestSwitches::ResetAll();
    // The handles local to the test body are already destroyed here, so a higher count means a
    // reference was not released.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live);
  }
  static QorIZebViewBox_var NewBox() {
    QorIZebViewBox* raw = nullptr;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. Callers see a failed creation as an empty handle.
    EXPECT_EQ(QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw), S_OK);
    QorIZebViewBox_var box(raw);
    // The handle holds a reference of its own by now; releasing the creator's one leaves the
    // handle as the sole owner.
    if (raw) raw->Release();
    return box;
  }
  static void ExpectVector(const QorMathVector& iActual, double iX, double iY, double iZ) {
    EXPECT_NEAR(iActual.GetX(), iX, kTol);
    EXPECT_NEAR(iActual.GetY(), iY, kTol);
    EXPECT_NEAR(iActual.GetZ(), iZ, kTol);
  }
  long m_live = 0;
};
}  // namespace

TEST_F(ViewBoxTest, ANewBoxHasTheDefaultContentAndGivesBackWhatIsSet) {
  QorIZebViewBox_var box = NewBox();
  ASSERT_TRUE(box);
  // The outputs start with values that differ from the defaults, so a getter that answered S_OK
  // without writing would be noticed.
  QorMath3x3Matrix orientation(0, 0, 0, 0, 0, 0, 0, 0, 0);
  QorMathPoint position(9, 9, 9);
  double d = -1;
  int mode = -1;
  VynViewType primary = VynUntypedView, above = VynUntypedView;
  EXPECT_EQ(box->GetOrientation(orientation), S_OK);
  EXPECT_EQ(orientation, QorMath3x3Matrix());
  EXPECT_EQ(box->GetPosition(position), S_OK);
  EXPECT_EQ(position, QorMathPoint());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(box->GetDimension(i, d), S_OK);
    EXPECT_EQ(d, 0.0);
  }
  EXPECT_EQ(box->GetPositionMode(mode), S_OK);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(box->GetPrimaryView(primary, above), S_OK);
  EXPECT_EQ(primary, VynFrontView);
  EXPECT_EQ(above, VynTopView);

  // A quarter turn about Z with determinant 1, so the singularity check accepts it.
  const QorMath3x3Matrix turned(0, -1, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_EQ(box->SetOrientation(turned), S_OK);
  EXPECT_EQ(box->SetPosition(QorMathPoint(1, 2, 3)), S_OK);
  EXPECT_EQ(box->SetDimension(0, 10), S_OK);
  EXPECT_EQ(box->SetDimension(1, 20), S_OK);
  EXPECT_EQ(box->SetDimension(2, 30), S_OK);
  EXPECT_EQ(box->SetPositionMode(1), S_OK);
  EXPECT_EQ(box->SetPrimaryView(VynRightView, VynTopView), S_OK);
  box->GetOrientation(orientation);
  EXPECT_EQ(orientation, turned);
  box->GetPosition(position);
  EXPECT_EQ(position, QorMathPoint(1, 2, 3));
  for (int i = 0; i < 3; ++i) {
    box->GetDimension(i, d);
    // The three dimensions differ (10, 20, 30), so a mixed-up index would show.
    EXPECT_EQ(d, 10.0 * (i + 1));
  }
  box->GetPositionMode(mode);
  EXPECT_EQ(mode, 1);
  box->GetPrimaryView(primary, above);
  EXPECT_EQ(primary, VynRightView);
  EXPECT_EQ(above, VynTopView);
}

TEST_F(ViewBoxTest, RefusesValuesOutsideTheirRangeAndKeepsThePreviousOnes) {
  QorIZebViewBox_var box = NewBox();
  // Gives the box a known value that the refused calls below must leave in place.
  box->SetDimension(1, 5);
  double d = 0;
  EXPECT_EQ(box->SetDimension(3, 1), E_INVALIDARG);
  EXPECT_EQ(box->SetDimension(-1, 1), E_INVALIDARG);
  EXPECT_EQ(box->SetDimension(1, -2), E_INVALIDARG);
  EXPECT_EQ(box->GetDimension(3, d), E_INVALIDARG);
  box->GetDimension(1, d);
  EXPECT_EQ(d, 5.0);
  // The third column is zero, so the determinant is 0 and the matrix is refused.
  EXPECT_EQ(box->SetOrientation(QorMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0)), E_INVALIDARG);
  EXPECT_EQ(box->SetPositionMode(2), E_INVALIDARG);
  // The view above must be one of the four neighbours of the primary view.
  const struct {
    VynViewType primary, above;
    // The rows run in order on one box. Left is accepted above the front because any adjacent face
    // will do, not just the one on the Top side; rear and bottom fail as the faces opposite front
    // and top.
    HRESULT hr;
  } views[] = {{VynFrontView, VynTopView, S_OK},          {VynFrontView, VynLeftView, S_OK},
               {VynFrontView, VynRearView, E_INVALIDARG}, {VynFrontView, VynFrontView, E_INVALIDARG},
               {VynAuxiliary, VynTopView, E_INVALIDARG},  {VynTopView, VynRearView, S_OK},
               {VynTopView, VynBottomView, E_INVALIDARG}};
  for (const auto& v : views) EXPECT_EQ(box->SetPrimaryView(v.primary, v.above), v.hr) << v.primary << "/" << v.above;
  VynViewType primary, above;
  // Top with rear above is the last accepted pair; the refused row after it must not have replaced
  // it.
  box->GetPrimaryView(primary, above);
  EXPECT_EQ(primary, VynTopView);
  EXPECT_EQ(above, VynRearView);
}

// Position mode 0 makes the position the centre, so each origin differs from it on one axis by
// half a dimension: 5 on X, 10 on Y, 15 on Z. The top's 315 is 300 + 30 / 2.
TEST_F(ViewBoxTest, EachProjectionViewLiesOnItsFaceSeenFromOutside) {
  QorIZebViewBox_var box = NewBox();
  box->SetPosition(QorMathPoint(100, 200, 300));
  box->SetDimension(0, 10);
  box->SetDimension(1, 20);
  box->SetDimension(2, 30);
  const struct {
    VynViewType type;
    double origin[3], first[3], second[3], normal[3];
  } faces[] = {
      {VynFrontView, {100, 190, 300}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {VynLeftView, {95, 200, 300}, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
      {VynRightView, {105, 200, 300}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {VynTopView, {100, 200, 315}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {VynBottomView, {100, 200, 285}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {VynRearView, {100, 210, 300}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
  };
  for (const auto& f : faces) {
    SCOPED_TRACE(f.type);
    QorMathPlane plane;
    ASSERT_EQ(QorZebViewBoxToolbox::GetPlaneFromProjectionType(box, f.type, plane), S_OK);
    ExpectVector(plane.GetOrigin() - QorMathO, f.origin[0], f.origin[1], f.origin[2]);
    ExpectVector(plane.GetFirstDirection(), f.first[0], f.first[1], f.first[2]);
    ExpectVector(plane.GetSecondDirection(), f.second[0], f.second[1], f.second[2]);
    ExpectVector(plane.GetNormal(), f.normal[0], f.normal[1], f.normal[2]);
  }
  // Starts with an origin no box here would produce, to show that refused types leave the output
  // alone.
  QorMathPlane untouched(QorMathPoint(7, 7, 7), QorMathVector(0, 0, 1));
  // Type 0 lies just below the range 1..6 and would index the face table at -1 if it were let
  // through.
  for (VynViewType other : {VynAuxiliary, VynIsometricView, VynUntypedView, static_cast<VynViewType>(0)}) {
    EXPECT_EQ(QorZebViewBoxToolbox::GetPlaneFromProjectionType(box, other, untouched), E_INVALIDARG);
  }
  EXPECT_EQ(untouched.GetOrigin(), QorMathPoint(7, 7, 7));
}

TEST_F(ViewBoxTest, TheOrientationAndTheCornerModePlaceTheFaces) {
  QorIZebViewBox_var box = NewBox();
  // Box axes: X along space Y, Y along space -X, Z along space Z (a quarter turn about Z).
  box->SetOrientation(QorMath3x3Matrix(0, -1, 0, 1, 0, 0, 0, 0, 1));
  box->SetDimension(0, 10);
  box->SetDimension(1, 20);
  box->SetDimension(2, 30);
  box->SetPositionMode(1);  // the position is the corner of least coordinates: the centre is (-10, 5, 15)
  QorMathPlane front;
  ASSERT_EQ(QorZebViewBoxToolbox::GetPlaneFromProjectionType(box, VynFrontView, front), S_OK);
  // The front lies 20 / 2 = 10 against the box's Y axis, which points along space -X. From the
  // centre (-10, 5, 15) that is +10 on space X, giving (0, 5, 15).
  ExpectVector(front.GetOrigin() - QorMathO, 0, 5, 15);
  ExpectVector(front.GetFirstDirection(), 0, 1, 0);
  ExpectVector(front.GetNormal(), 1, 0, 0);
  // The primary view is still the default front, so this call must give the same plane origin as
  // the direct one.
  VynViewType primary = VynUntypedView;
  QorMathPlane prop;
  ASSERT_EQ(QorZebViewBoxToolbox::GetPrimaryViewProp(box, primary, prop), S_OK);
  EXPECT_EQ(primary, VynFrontView);
  EXPECT_TRUE(prop.GetOrigin() == front.GetOrigin());
}

// Covers the 24 pairs of view and side. The columns follow the enum order Right, Top, Left,
// Bottom, so the loop index can be cast to a side.
TEST_F(ViewBoxTest, TheSidesOfEachViewAreItsRightTopLeftAndBottomNeighbours) {
  QorIZebViewBox_var box = NewBox();
  const struct {
    VynViewType view;
    VynViewType sides[4];
  } rows[] = {
      {VynFrontView, {VynRightView, VynTopView, VynLeftView, VynBottomView}},
      {VynLeftView, {VynFrontView, VynTopView, VynRearView, VynBottomView}},
      {VynRightView, {VynRearView, VynTopView, VynFrontView, VynBottomView}},
      {VynTopView, {VynRightView, VynRearView, VynLeftView, VynFrontView}},
      {VynBottomView, {VynRightView, VynFrontView, VynLeftView, VynRearView}},
      {VynRearView, {VynLeftView, VynTopView, VynRightView, VynBottomView}},
  };
  for (const auto& r : rows)
    for (int side = 0; side < 4; ++side) {
      // Reset for each pair, so a result left over from the previous one cannot pass.
      VynViewType related = VynUntypedView;
      EXPECT_EQ(QorZebViewBoxToolbox::GetRelatedViewType(box, r.view, static_cast<QorVynViewEnum::VynViewSide>(side),
                                                         related),
                S_OK);
      EXPECT_EQ(related, r.sides[side]) << r.view << " side " << side;
    }
  VynViewType related = VynUntypedView;
  EXPECT_EQ(QorZebViewBoxToolbox::GetRelatedViewType(box, VynAuxiliary, QorVynViewEnum::Right, related), E_INVALIDARG);
  // The enum has int as its fixed underlying type, so 4 is a value it can hold and the call
  // reaches the range check.
  EXPECT_EQ(
      QorZebViewBoxToolbox::GetRelatedViewType(box, VynFrontView, static_cast<QorVynViewEnum::VynViewSide>(4), related),
      E_INVALIDARG);
  EXPECT_EQ(QorZebViewBoxToolbox::GetRelatedViewType(nullptr, VynFrontView, QorVynViewEnum::Right, related),
            E_INVALIDARG);
  // Still the starting value after the three refusals above.
  EXPECT_EQ(related, VynUntypedView);
}

TEST_F(ViewBoxTest, SelectingASideMakesThatNeighbourThePrimaryView) {
  const struct {
    QorVynViewEnum::VynViewSide side;
    VynViewType primary, above;
  } rows[] = {{QorVynViewEnum::Right, VynRightView, VynTopView},
              {QorVynViewEnum::Top, VynTopView, VynRearView},
              {QorVynViewEnum::Left, VynLeftView, VynTopView},
              {QorVynViewEnum::Bottom, VynBottomView, VynFrontView}};
  // Each row needs a new box, because a selection changes the primary view from which the next
  // side would be counted. The view above is the Top neighbour of the selected view: for the
  // bottom view that is the front.
  for (const auto& r : rows) {
    QorIZebViewBox_var box = NewBox();
    EXPECT_EQ(QorZebViewBoxToolbox::SelectPrimaryView(box, r.side), S_OK);
    VynViewType primary, above;
    box->GetPrimaryView(primary, above);
    EXPECT_EQ(primary, r.primary) << r.side;
    EXPECT_EQ(above, r.above) << r.side;
  }
  EXPECT_EQ(QorZebViewBoxToolbox::SelectPrimaryView(nullptr, QorVynViewEnum::Top), E_INVALIDARG);
}

TEST_F(ViewBoxTest, UpdateRecordsItselfAndTakesTheRecomputedPrimaryView) {
  QorIZebViewBox_var box = NewBox();
  QorBaseUnknown_var viewSet(new Probe);
  // Drops the creator's reference; the handle keeps its own, as in NewBox.
  viewSet->Release();
  // A fixed label makes the second half of the trace text predictable.
  QorOMRecorder::SetLabel(viewSet, "ViewSet.1");
  // The null view set is refused before the recording, which is why three updates leave only two
  // trace entries by the end.
  EXPECT_EQ(box->Update(nullptr), E_INVALIDARG);
  EXPECT_EQ(box->Update(viewSet), S_OK);
  VynViewType primary, above;
  box->GetPrimaryView(primary, above);
  // With no recomputed pair waiting, Update leaves the default primary view.
  EXPECT_EQ(primary, VynFrontView);
  QorZebViewBox::Of(box)->SetRecomputedPrimaryView(VynLeftView, VynTopView);
  EXPECT_EQ(box->Update(viewSet), S_OK);
  box->GetPrimaryView(primary, above);
  EXPECT_EQ(primary, VynLeftView);
  // The number in the box's label depends on how many boxes were built earlier in the process, so
  // the label is asked for and not written out.
  const std::string label = QorOMRecorder::Label(box);
  EXPECT_EQ(QorOMRecorder::Texts("trace"), (std::vector<std::string>{"ViewBoxUpdate(" + label + ", ViewSet.1)",
                                                                     "ViewBoxUpdate(" + label + ", ViewSet.1)"}));
}

// Each call has arguments that would succeed without the switch, so E_FAIL can only come from the
// switch. A new switch needs a row here, or a block of its own like the creation at the end.
TEST_F(ViewBoxTest, EverySwitchMakesItsOperationFailWithNothingWritten) {
  QorIZebViewBox_var box = NewBox();
  QorMath3x3Matrix m;
  // This point and the numbers and view types below differ from the box's content, so a write by a
  // failing getter would show.
  QorMathPoint p(4, 4, 4);
  QorMathPlane plane;
  double d = 3;
  int mode = 7;
  VynViewType v1 = VynUntypedView, v2 = VynUntypedView;
  QorBaseUnknown_var viewSet(new Probe);
  viewSet->Release();
  const struct {
    QorFailureSwitch* sw;
    std::function<HRESULT()> call;
  } rows[] = {
      {&QorZebViewBoxTestSwitches::Update, [&] { return box->Update(viewSet); }},
      {&QorZebViewBoxTestSwitches::SetOrientation,
       [&] { return box->SetOrientation(QorMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2)); }},
      {&QorZebViewBoxTestSwitches::SetPosition, [&] { return box->SetPosition(QorMathPoint(1, 1, 1)); }},
      {&QorZebViewBoxTestSwitches::SetDimension, [&] { return box->SetDimension(0, 8); }},
      {&QorZebViewBoxTestSwitches::SetPrimaryView, [&] { return box->SetPrimaryView(VynTopView, VynRearView); }},
      {&QorZebViewBoxTestSwitches::SetPositionMode, [&] { return box->SetPositionMode(1); }},
      {&QorZebViewBoxTestSwitches::GetPrimaryView, [&] { return box->GetPrimaryView(v1, v2); }},
      {&QorZebViewBoxTestSwitches::GetDimension, [&] { return box->GetDimension(0, d); }},
      {&QorZebViewBoxTestSwitches::GetOrientation, [&] { return box->GetOrientation(m); }},
      {&QorZebViewBoxTestSwitches::GetPosition, [&] { return box->GetPosition(p); }},
      {&QorZebViewBoxTestSwitches::GetPositionMode, [&] { return box->GetPositionMode(mode); }},
      {&QorZebViewBoxTestSwitches::GetRelatedViewType,
       [&] { return QorZebViewBoxToolbox::GetRelatedViewType(box, VynFrontView, QorVynViewEnum::Top, v1); }},
      {&QorZebViewBoxTestSwitches::SelectPrimaryView,
       [&] { return QorZebViewBoxToolbox::SelectPrimaryView(box, QorVynViewEnum::Top); }},
      {&QorZebViewBoxTestSwitches::GetPrimaryViewProp,
       [&] { return QorZebViewBoxToolbox::GetPrimaryViewProp(box, v1, plane); }},
      {&QorZebViewBoxTestSwitches::GetPlaneFromProjectionType,
       [&] { return QorZebViewBoxToolbox::GetPlaneFromProjectionType(box, VynTopView, plane); }},
  };
  for (const auto& r : rows) {
    // Arms the switch for one call only; the row's own call uses it up, so the getters further
    // down work again.
    r.sw->FailNext();
    EXPECT_EQ(r.call(), E_FAIL) << r.sw->Name();
  }
  EXPECT_EQ(m, QorMath3x3Matrix());
  EXPECT_EQ(p, QorMathPoint(4, 4, 4));
  EXPECT_EQ(d, 3.0);
  EXPECT_EQ(mode, 7);
  // Three rows could have written v1: GetPrimaryView, GetRelatedViewType and GetPrimaryViewProp.
  EXPECT_EQ(v1, VynUntypedView);
  EXPECT_TRUE(plane.GetOrigin() == QorMathPoint());
  // Nothing was written into the box either.
  box->GetOrientation(m);
  // The failed SetOrientation offered a matrix with 2 on the diagonal; identity shows it was not
  // stored. In the same way the 8 given to SetDimension must not appear below.
  EXPECT_EQ(m, QorMath3x3Matrix());
  box->GetDimension(0, d);
  EXPECT_EQ(d, 0.0);
  box->GetPrimaryView(v1, v2);
  // Neither the failed SetPrimaryView nor the failed SelectPrimaryView, both aimed at the top
  // view, took effect.
  EXPECT_EQ(v1, VynFrontView);
  // SetUp cleared the recorder, and the failing Update returns before it records.
  EXPECT_TRUE(QorOMRecorder::Texts("trace").empty());

  QorZebViewBoxTestSwitches::CreateDbiViewBoxParam.FailNext();
  // Starts non-null so that the null written on failure is visible; the handle still holds the
  // box, so overwriting this pointer loses no reference.
  QorIZebViewBox* raw = box.Get();
  EXPECT_EQ(QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw), E_FAIL);
  EXPECT_EQ(raw, nullptr);
}
