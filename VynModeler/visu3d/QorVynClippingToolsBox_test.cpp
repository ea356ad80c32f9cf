/*
 * Tests the clipping tools on a capture whose clipping is scripted. The access double gives out
 * whatever g_clipping points to at the time of the call, so a test changes the profile, or removes
 * it, by writing to that global between calls. Results are checked through the curve filter's own
 * getters, the recorded sampling calls and the count of logged checks.
 */
#include "VynCaptureDoubles.h"
#include "VynTestKit.h"

#include "visu3d/QorVynClippingToolsBox.h"

#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorOMRecorder.h"
#include "QorVisClippingFilters.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// The clipping object of the tests: its type, points and normal are set by the test.
VynCaptureClipping* g_clipping = nullptr;  // the clipping every capture gives (null: none)

class ClippingToolsBoxTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_access = std::make_unique<VynScriptedClippingAccess>(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    // Reads the global at each call and not once here, which lets a test set it to null later and
    // get a capture without clipping.
    m_access->script.clipping = [](QorBaseUnknown*) { return QorBaseUnknown_var(g_clipping); };
    // The handle owns the clipping; g_clipping only borrows it and must be cleared along with it.
    g_clipping = VynCaptureClipping::New(m_clippingHandle);
    g_clipping->points = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
    capture = VynKit::NewView("VYNCapture");
  }
  void TearDown() override {
    capture = nullptr;
    g_clipping = nullptr;
    m_clippingHandle = nullptr;
    m_access.reset();
    VynSessionTest::TearDown();
  }
  // An unchecked cast, valid because the tools create no other kind of filter.
  static QorVisCurveClippingFilter* Curve(QorVisFilter* iFilter) {
    return static_cast<QorVisCurveClippingFilter*>(iFilter);
  }

  QorBaseUnknown_var capture;

 private:
  std::unique_ptr<VynScriptedClippingAccess> m_access;
  QorBaseUnknown_var m_clippingHandle;
};

// The type is left as the double sets it, and the 128 samples depend on that being 1.
TEST_F(ClippingToolsBoxTest, ATwoPointProfileIsSampled128TimesForFiltersAnd4ForTheExtent) {
  QorVisFilter* direct = nullptr;
  QorVisFilter* reversed = nullptr;
  ASSERT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, direct), S_OK);
  ASSERT_EQ(QorVynClippingToolsBox::GetReversedClippingFilters(nullptr, capture, 0, 0, reversed), S_OK);
  ASSERT_NE(direct, nullptr);
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(Curve(direct)->GetCurveCount(), 1);
  EXPECT_EQ(Curve(direct)->GetPointCount(1), 128);
  EXPECT_EQ(Curve(direct)->GetMode(), 31u);
  EXPECT_TRUE(Curve(direct)->IsClosed());
  // The reversed filter differs only in the sign of its normal.
  EXPECT_EQ(Curve(direct)->GetPoints(), Curve(reversed)->GetPoints());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Curve(direct)->GetNormal()[i], -Curve(reversed)->GetNormal()[i]);
  EXPECT_EQ(Curve(direct)->GetNormal()[2], 1.0f);
  // Each successful call hands over a reference, so the test releases both filters.
  direct->Release();
  reversed->Release();

  // The z values 7 and 8 are markers that show whether the call writes to z.
  QorMathPointf min(0, 0, 7), max(0, 0, 8);
  EXPECT_EQ(QorVynClippingToolsBox::GetClippingExtent(capture, min, max), S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("clipping"),
            (Strings{"GetPointsAndNormalFromProfile(2, 128)", "GetPointsAndNormalFromProfile(2, 128)",
                     "GetPointsAndNormalFromProfile(2, 4)"}));
  // Compares differences, so the test doesn't depend on where the plane puts its origin: the
  // points (0, 0, 0) and (10, 20, 0) span 10 by 20.
  EXPECT_FLOAT_EQ(max.x - min.x, 10.0f);
  EXPECT_FLOAT_EQ(max.y - min.y, 20.0f);
  EXPECT_EQ(min.z, 7.0f);  // z is the caller's
  EXPECT_EQ(max.z, 8.0f);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ClippingToolsBoxTest, NothingToClipGivesSFalseANullFilterAndNoLog) {
  struct Case {
    const char* what;
    int type;
    bool clipping;
    int points;
  } const cases[] = {{"no clipping", 1, false, 2}, {"type 0", 0, true, 2}, {"one point", 1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps the clipping reachable while the global is null, so its fields can still be set and
    // the global restored after the case.
    VynCaptureClipping* kept = g_clipping;
    if (!c.clipping) g_clipping = nullptr;
    // Type and points outlast a case, so each one sets both again; otherwise type 0 would carry
    // over and hide the reason the one-point case stops.
    kept->type = c.type;
    kept->points.resize(c.points, QorMathPoint(1, 1, 0));
    // Starts from a non-null value, since a null one would pass even if the call never wrote to
    // it. It is never dereferenced.
    QorVisFilter* filter = reinterpret_cast<QorVisFilter*>(this);  // overwritten with null
    EXPECT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, filter), S_FALSE);
    EXPECT_EQ(filter, nullptr);
    g_clipping = kept;
  }
  // A capture that answers no clipping access.
  QorBaseUnknown_var view = VynKit::NewView("VYNView");
  QorVisFilter* filter = nullptr;
  // The call stops at the capture check, before any clipping access is asked for, hence
  // E_UNEXPECTED and one logged line where the cases above give S_FALSE and none.
  EXPECT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, view, 0, 0, filter), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);  // a view is no capture
}

// Two points and a nonzero type get through the preparation, so the refusal comes from the builder
// and is logged once, as a null filter.
TEST_F(ClippingToolsBoxTest, TwoPointsOfAnotherTypeAreRefusedByTheGeneralBuilder) {
  g_clipping->type = 2;
  QorVisFilter* filter = nullptr;
  EXPECT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, filter), E_UNEXPECTED);
  EXPECT_EQ(filter, nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
  // Three points go to the general builder, sampled 2048 times.
  g_clipping->points.push_back(QorMathPoint(30, 0, 0));
  // The type is still 2: with three points the general builder is used whatever the nonzero type.
  EXPECT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, filter), S_OK);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(Curve(filter)->GetPointCount(1), 2048);
  filter->Release();
}

// The capture's plane normal is along z, so the filter's normal tells which plane was used: x for
// the replacement, z for the capture's own.
TEST_F(ClippingToolsBoxTest, AProfileNormalAcrossThePlaneCutsOnAPlaneThroughTheOriginWithThatNormal) {
  g_clipping->normal = QorMathVector(1, 0, 0);  // perpendicular to the capture's plane normal
  QorVisFilter* filter = nullptr;
  ASSERT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, filter), S_OK);
  EXPECT_EQ(Curve(filter)->GetNormal()[0], 1.0f);
  filter->Release();
  // A normal shorter than 0.0001 keeps the capture's own plane.
  g_clipping->normal = QorMathVector(0.00001, 0, 0);
  // This normal also lies across the plane, so only its length of 0.00001 keeps the replacement
  // from being made.
  ASSERT_EQ(QorVynClippingToolsBox::GetClippingFilters(nullptr, capture, 0, 0, filter), S_OK);
  EXPECT_EQ(Curve(filter)->GetNormal()[2], 1.0f);
  filter->Release();
}

}  // namespace
