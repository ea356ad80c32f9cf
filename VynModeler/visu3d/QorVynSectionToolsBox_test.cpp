/*
 * Runs the tools box against a scripted capture section, so that each case sets the type, plane,
 * profile and extensions the section will answer. Filters are compared through their Describe()
 * text, which puts kind, mode, geometry and flags into one string. The run of a section result is
 * checked through what the recorder noted of it. The fixture makes the scripted section before the
 * capture it serves.
 */
#include "VynCaptureDoubles.h"
#include "VynTestKit.h"

#include "visu3d/QorVynSectionToolsBox.h"

#include "Qor3DRep.h"
#include "QorIVynCaptureSection.h"
#include "QorOMRecorder.h"
#include "QorVisClippingFilters.h"
#include "QorVynSectionResult.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class SectionToolsBoxTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    section.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    capture = VynKit::NewView("VYNCapture");
  }
  void TearDown() override {
    // The capture handle goes first, then the scripted section, then the session: the reverse of
    // the order in SetUp.
    capture = nullptr;
    section.reset();
    VynSessionTest::TearDown();
  }
  QorBaseUnknown_var capture;
  /// The section every capture has; each test sets what it answers.
  std::optional<VynScriptedCaptureSection> section;
};

// With both extensions the curve grows by 10000 along the vector of the pair at each end: (0, 0,
// 0) moves to (10000, 0, 0) and (5, 0, 0) to (5, 0, 10000), which makes four points of two. The
// curve's normal (0, 1, 0) is perpendicular to both vectors.
const QorVynSectionPair kPair1{QorMathPoint(0, 0, 0), QorMathVector(1, 0, 0)};
const QorVynSectionPair kPair2{QorMathPoint(5, 0, 0), QorMathVector(0, 0, 1)};

TEST_F(SectionToolsBoxTest, TheSectionDecidesTheFilter) {
  struct Case {
    const char* what;
    int type;
    bool plane;
    QorVynSectionProfile profile;
    bool extended;
    unsigned char clear;
    HRESULT result;
    std::string filter;  // Describe() of the filter, empty for none
  } const cases[] = {
      {"section type 2", 2, true, {kPair1}, false, 0, S_OK, ""},
      {"one pair, clear flag 1",
       1,
       true,
       {kPair1},
       false,
       1,
       S_OK,
       "plane clipping mode 124: 1 plane(s) (0, 0, 0) normal (1, 0, 0) flags 0/1"},
      {"one pair, clear flag 0",
       1,
       true,
       {kPair1},
       false,
       0,
       S_OK,
       "plane clipping mode 124: 1 plane(s) (0, 0, 0) normal (1, 0, 0) flags 1/1"},
      {"two pairs with both extensions",
       1,
       true,
       {kPair1, kPair2},
       true,
       0,
       S_OK,
       "curve clipping mode 31: 4 points from (10000, 0, 0) to (5, 0, 10000), normal (0, 1, 0)"},
      {"two pairs without extension",
       1,
       true,
       {kPair1, kPair2},
       false,
       0,
       S_OK,
       "curve clipping mode 31: 2 points from (0, 0, 0) to (5, 0, 0), normal (0, 1, 0)"},
      {"two pairs without a plane", 1, false, {kPair1, kPair2}, false, 0, E_UNEXPECTED, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    section->script.type = c.type;
    section->script.plane = c.plane;
    section->script.profile = c.profile;
    section->script.start = section->script.end = c.extended;
    // Starts at null for each case, so a section type that makes no filter and a failed call both
    // compare as the empty description.
    QorVisFilter* filter = nullptr;
    EXPECT_EQ(QorVynSectionToolsBox::CreateSectionFilter(0, capture, 1, c.clear, filter), c.result);
    EXPECT_EQ(filter ? filter->Describe() : std::string(), c.filter);
    // The caller owns the filter, so each case releases its own.
    if (filter) filter->Release();
  }
}

TEST_F(SectionToolsBoxTest, AViewWithoutSectionGetsThePlaneFilterOfItsSynthesis) {
  QorBaseUnknown_var view = VynKit::NewView("VYNView");
  QorVisFilter* filter = nullptr;
  ASSERT_EQ(QorVynSectionToolsBox::CreateSectionFilter(0, view, 0, 0, filter), S_OK);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->Describe(), "plane clipping mode 124: 0 plane(s)");
  filter->Release();
  EXPECT_EQ(QorVynSectionToolsBox::CreateSectionFilter(0, QorBaseUnknown_var(), 0, 0, filter), E_UNEXPECTED);
  // The null object leaves one pointer check in the log; the view before it left none.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
}

TEST_F(SectionToolsBoxTest, ASectionResultRunsOverTheBagWithTheCapturesPlaneWhenTheSectionHasNone) {
  // With no plane from the section, HasPlane() below can only hold if the capture's own plane
  // reached the result.
  section->script.plane = false;
  section->script.profile = {kPair1};
  auto* result = new QorVynSectionResult;
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  EXPECT_EQ(QorVynSectionToolsBox::ComputeSectionResult(capture, bag, result), S_OK);
  EXPECT_TRUE(result->HasPlane());
  EXPECT_EQ(QorOMRecorder::Texts("section"), Strings{"Run(" + QorOMRecorder::Label(capture) + ", 1 pair(s))"});
  EXPECT_EQ(QorVynSectionToolsBox::ComputeSectionResult(capture, bag, nullptr), E_UNEXPECTED);
  result->Release();
  bag->Release();
}

}  // namespace
