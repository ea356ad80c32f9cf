#include "VynTestKit.h"

#include "visu3d/QorVynSectionToolsBox.h"

#include "Qor3DRep.h"
#include "QorIVynCaptureSection.h"
#include "QorOMRecorder.h"
#include "QorVisClippingFilters.h"
#include "QorVynSectionResult.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// What the section of every capture answers in a test.
struct SectionSetup {
  int type = 1;
  bool plane = true;
  QorVynSectionProfile profile;
  bool start = false;
  bool end = false;
};
SectionSetup g_section;

class SectionTestSection : public QorIVynCaptureSection {
  QOR_DECLARE_CLASS(SectionTestSection)
 public:
  HRESULT GetSectionPlane(QorMathPlane*& oPlane, QorListValQorBaseUnknown_var&) override {
    oPlane = nullptr;
    return S_OK;
  }
  HRESULT GetSectionType(int& ioType) override {
    ioType = g_section.type;
    return S_OK;
  }
  HRESULT GetSectionGeometry(QorMathPlane*& oPlane, QorVynSectionProfile& oProfile) override {
    oPlane = g_section.plane ? new QorMathPlane(QorMathPoint(), QorMathVector(0, 1, 0)) : nullptr;
    oProfile = g_section.profile;
    return S_OK;
  }
  HRESULT GetStartExtension(bool& oExtended) override {
    oExtended = g_section.start;
    return S_OK;
  }
  HRESULT GetEndExtension(bool& oExtended) override {
    oExtended = g_section.end;
    return S_OK;
  }
  bool SkipsSectionFilter() override { return false; }
};
QOR_IMPLEMENT_CLASS(SectionTestSection, TypeOfClass_StatelessExtension, QorIVynCaptureSection, "SectionTestNone")

class SectionToolsBoxTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    g_section = SectionSetup();
    m_doubles.Add<QorIVynCaptureSection, SectionTestSection>("PCCMemVYNCapture");
    capture = VynKit::NewView("VYNCapture");
  }
  void TearDown() override {
    capture = nullptr;
    m_doubles.Clear();
    VynSessionTest::TearDown();
  }
  QorBaseUnknown_var capture;

 private:
  VynKit::Doubles m_doubles;
};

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
    g_section.type = c.type;
    g_section.plane = c.plane;
    g_section.profile = c.profile;
    g_section.start = g_section.end = c.extended;
    QorVisFilter* filter = nullptr;
    EXPECT_EQ(QorVynSectionToolsBox::CreateSectionFilter(0, capture, 1, c.clear, filter), c.result);
    EXPECT_EQ(filter ? filter->Describe() : std::string(), c.filter);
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
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
}

TEST_F(SectionToolsBoxTest, ASectionResultRunsOverTheBagWithTheCapturesPlaneWhenTheSectionHasNone) {
  g_section.plane = false;
  g_section.profile = {kPair1};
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
