// Alternative streams of view streams and background view representations.
#include "print/QorVynViewRepRefExtIVynAlternativeStream.h"

#include "QorCoreTestSwitches.h"
#include "QorIContainer.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreView.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorVynCoreFactories.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The whole line that a VYN_NULL check leaves in the log for a null pointer, as CheckLineTexts
// returns it.
const std::string kNullHandler = "ON POINTER |NULL handler";

/// The entries of a folder, by name.
std::vector<std::string> Entries(const fs::path& iFolder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(iFolder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

// A class that keeps every answer of the base.
class BaseOnlyStream : public QorVynAlternativeStreamAdapter {
  QOR_DECLARE_CLASS(BaseOnlyStream)
};
QOR_IMPLEMENT_CLASS(BaseOnlyStream, TypeOfClass_Implementation, QorIVynAlternativeStream, "QorNull")

class AlternativeStreamTest : public VynSessionTest {
 protected:
  // Each test starts from a new view and a new sheet with their streams. The traces are cleared
  // last, so that nothing logged while these were made counts in a test's expectations.
  void SetUp() override {
    VynSessionTest::SetUp();
    m_view = VynKit::NewView();
    m_sheet = VynKit::NewSheet();
    m_viewStream = QorIVynCoreView_var(m_view)->GetStream();
    m_sheetStream = QorIVynCoreSheet_var(m_sheet)->GetStream();
    ASSERT_TRUE(m_viewStream && m_sheetStream);
    ClearTraces();
  }
  // The objects are released before the base's TearDown runs. The key count of 0 holds
  // GenerateAlternativeRep to deleting its key on every path a test takes, failures included.
  void TearDown() override {
    m_view = m_sheet = m_viewStream = m_sheetStream = nullptr;
    EXPECT_EQ(QorOmbLoadableDataUniqueKey::LiveKeys(), 0);
    VynSessionTest::TearDown();
  }

  QorBaseUnknown_var m_view, m_sheet, m_viewStream, m_sheetStream;
};

// Runs over a view's stream and then a sheet's: the sheet's first request still gives S_OK after
// the view's generation is used up, which shows that the count belongs to the object.
TEST_F(AlternativeStreamTest, TheSvgStreamIsAskedOncePerObject) {
  for (QorBaseUnknown* stream : {m_viewStream.Get(), m_sheetStream.Get()}) {
    SCOPED_TRACE(QorOMRuntime::LateTypeOf(stream));
    QorOMRecorder::Clear();
    QorIVynAlternativeStream_var alternative(stream);
    ASSERT_TRUE(alternative);
    EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), S_OK);
    EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), S_FALSE);
    // Two requests but one trace line: the second stopped before reaching the platform. The line
    // holds both spellings, the key's lower-case format and the upper-case name given to
    // GenerateStream.
    EXPECT_EQ(QorOMRecorder::Texts("stream"),
              std::vector<std::string>{"GenerateStream(" + QorOMRecorder::Label(stream) + ", ALTERNATIVE, svg, SVG)"});
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Refused formats do not use up the one generation: "svg" still gives S_OK after them.
TEST_F(AlternativeStreamTest, OnlyTheLowerCaseFormatGenerates) {
  QorIVynAlternativeStream_var alternative(m_viewStream);
  for (const char* format : {"SVG", "ksr", "Svg", ""})
    EXPECT_EQ(alternative->GenerateAlternativeRep(format), E_FAIL) << format;
  EXPECT_TRUE(QorOMRecorder::Texts("stream").empty());
  EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), S_OK);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// A failed request is not counted: the next request asks the platform again.
TEST_F(AlternativeStreamTest, AFailedGenerationMayBeAskedAgain) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    QorOMCreator formatManagement;  // replaces the representation's format management when set
  };
  // The first two cases fail a single call through a switch and then recover; the third fails for
  // as long as its double is in place.
  const Case cases[] = {
      {"the platform's stream fails", [] { QorPLMTestSwitches::GenerateStream.FailNext(); }, nullptr},
      {"no loadable-data key", [] { QorPLMTestSwitches::CreateLoadableDataKey.FailNext(); }, nullptr},
      {"no format management", [] {}, &VynKit::AnswerNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each case, since a generation that succeeded in one case would turn the next
    // case's answer into S_FALSE.
    QorBaseUnknown_var view = VynKit::NewView();
    QorBaseUnknown_var stream = QorIVynCoreView_var(view)->GetStream();
    QorIVynAlternativeStream_var alternative(stream);
    // Armed only now, once the view and its stream exist, so that the failure falls on the request
    // below.
    c.fail();
    {
      // Declared outside the if so that the double lasts until the request has been made; the end
      // of the block removes it.
      std::unique_ptr<QorOMScopedDouble> noManagement;
      if (c.formatManagement)
        noManagement = std::make_unique<QorOMScopedDouble>("PCCMemVYNViewStream", IID_QorIOmbRepRefFormatManagement,
                                                           c.formatManagement);
      EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), E_FAIL);
    }
    // The same object is asked again: S_OK, where a counted generation would give S_FALSE. The
    // case with the double makes no second request.
    if (!c.formatManagement) EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), S_OK);
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Covers two different absences: no access interface, which is an error for both calls, and an
// access that yields no container, which only Stream treats as an error.
TEST_F(AlternativeStreamTest, WithoutFeatureContainerOrItsAccess) {
  QorIVynAlternativeStream_var alternative(m_viewStream);
  {
    // In spite of the variable's name, this refuses the access interface; the container itself
    // goes missing only in the second half of the test.
    auto noContainer = VynKit::Refusal("PCCMemVYNViewStream", IID_QorIVynCoreViewStreamFeatContAccess);
    QorBaseUnknown_var view = VynKit::NewView();
    QorIVynAlternativeStream_var withoutAccess(QorIVynCoreView_var(view)->GetStream());
    EXPECT_EQ(withoutAccess->GenerateAlternativeRep("svg"), E_UNEXPECTED);
    EXPECT_EQ(withoutAccess->Stream("SVG", "out.svg"), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
  }
  // Drops the two lines checked above, which would otherwise show up in the empty expectation
  // below.
  QorOMLog::Clear();
  // Must last over both calls below, so a failure of the next call alone would not do.
  QorCoreTestSwitches::GetViewStreamFeatContainer.FailAlways();
  EXPECT_EQ(alternative->GenerateAlternativeRep("svg"), S_FALSE);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  EXPECT_EQ(alternative->Stream("SVG", "out.svg"), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
  EXPECT_TRUE(QorOMRecorder::Texts("stream").empty());
}

TEST_F(AlternativeStreamTest, StreamGoesThroughTheFeatureContainer) {
  QorIVynAlternativeStream_var alternative(m_sheetStream);
  {
    // A container without alternative stream: E_FAIL, nothing written.
    auto refusal = VynKit::Refusal("QorVynFeatCont", IID_QorIVynAlternativeStream);
    EXPECT_EQ(alternative->Stream("SVG", "sheet.svg"), E_FAIL);
  }
  {
    // The container's own stream writes each file where it is told.
    char pattern[] = "/tmp/vynaltstream.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    // Made after the refusal above has ended, so this sheet's container does answer the stream
    // interface.
    QorBaseUnknown_var sheet = VynKit::NewSheet();
    QorIVynAlternativeStream_var fresh(QorIVynCoreSheet_var(sheet)->GetStream());
    QorIVynAlternativeStream_var containers;
    EXPECT_EQ(fresh->GetViewFeatContStream(containers), S_OK);
    ASSERT_TRUE(containers);
    // The class name shows that the stream handed out is the container's own extension and not the
    // view stream's.
    EXPECT_STREQ(containers->IsA(), "QorVynFeatContExtIVynAlternativeStream");
    EXPECT_EQ(fresh->Stream("SVG", (folder / "sheet.svg").string()), S_OK);
    EXPECT_EQ(fresh->Stream("ksr", (folder / "sheet.ksr").string()), S_OK);
    // Exactly two entries: each call wrote the one file it was given and left nothing else in the
    // folder.
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"sheet.ksr", "sheet.svg"}));
    for (const char* name : {"sheet.ksr", "sheet.svg"}) EXPECT_GT(fs::file_size(folder / name), 0u) << name;
    fs::remove_all(folder);
  }
  // Only "ksr" and "SVG", exactly.
  for (const char* format : {"svg", "KSR", "png"}) {
    QorOMLog::Clear();
    // The spelling rule is the reverse of GenerateAlternativeRep's: here "svg" is refused and
    // "SVG" is taken.
    EXPECT_EQ(alternative->Stream(format, "x"), E_INVALIDARG) << format;
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
  }
}

// The last two calls show the order inside Stream: "ksr" passes the format test and meets the
// unimplemented part, while "txt" is already stopped by the format and gives E_INVALIDARG.
TEST_F(AlternativeStreamTest, TheBaseAnswersNotImplemented) {
  auto* base = static_cast<QorVynAlternativeStreamAdapter*>(BaseOnlyStream::CreateItself());
  QorIVynAlternativeStream_var stream;
  EXPECT_EQ(base->GenerateAlternativeRep("svg"), E_NOTIMPL);
  EXPECT_EQ(base->GetViewFeatContStream(stream), E_NOTIMPL);
  EXPECT_EQ(base->Stream("ksr", "x.ksr"), E_NOTIMPL);
  EXPECT_EQ(base->Stream("txt", "x.txt"), E_INVALIDARG);
  // The pointer is a plain one, so the reference from CreateItself has to be given back by hand.
  base->Release();
}
