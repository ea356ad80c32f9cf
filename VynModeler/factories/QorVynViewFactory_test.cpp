// The view factory: views and MBD views holding their own scale, version 2, "svg" stream.
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIMBDView.h"
#include "QorIVynCoreView.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMTestSwitches.h"
#include "factories/QorVynFactories.h"

namespace {
// Text logged by a failed pointer check, with the check's own message after the bar. The next
// constant has nothing after the bar because those checks pass an empty message.
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kBoolFalse = "BOOL IS FALSE|";

// Starts at -1, which no test expects, so a getter that leaves its argument untouched is noticed.
// The view must answer QorIVynCoreView, as the pointer is used unchecked.
int ScaleStatusOf(QorBaseUnknown* iView) {
  int status = -1;
  QorIVynCoreView_var(iView)->GetScaleStatus(status);
  return status;
}
// Needs a view that answers QorIVynVersion; a test that takes this interface away must check the
// pointer instead.
int VersionOf(QorBaseUnknown* iView) {
  int version = -1;
  QorIVynVersion_var(iView)->GetVersion(version);
  return version;
}
}  // namespace

class ViewFactoryTest : public FactoriesTest {};

// Builds each kind once and compares the recorded calls, which pins the order stream, scale
// status, version.
TEST_F(ViewFactoryTest, EveryViewHoldsItsScaleCarriesVersionTwoAndHasItsSvgStreamFirst) {
  struct Case {
    const char* creationType;  // null: none
    bool mbd;
    const char* lateType;
    const char* versionHolder;  // appended to the view's label: a capture keeps its version on its feature
  };
  const Case cases[] = {
      {nullptr, false, "PCCMemVYNView", ""},
      {"VYNCapture", false, "PCCMemVYNCapture", ".Feature"},
      {"MBDView", true, "PCCMemMBDView", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    QorOMRecorder::Clear();
    QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
    // Set before tracing starts, so that this setter's call can't appear among the recorded steps.
    if (c.creationType) factory->SetParamCreationType(QorKBEType::Make(c.creationType));
    QorCoreTestSwitches::TraceCalls(true);
    QorBaseUnknown_var view =
        c.mbd ? QorBaseUnknown_var(factory->BuildMBDView()) : QorBaseUnknown_var(factory->BuildVynView());
    QorCoreTestSwitches::TraceCalls(false);
    ASSERT_TRUE(view);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(view), c.lateType);
    EXPECT_EQ(ScaleStatusOf(view), 1);
    EXPECT_EQ(VersionOf(view), 2);
    const std::string label = QorOMRecorder::Label(view);
    std::vector<std::string> steps;
    // Keeps stream events and those traces whose text begins with "Set"; rfind with position 0 is
    // a prefix test. Other calls made during the build are dropped.
    for (const QorOMEvent& e : QorOMRecorder::Events())
      if (e.kind == "stream" || (e.kind == "trace" && e.text.rfind("Set", 0) == 0))
        steps.push_back(e.kind + " " + e.text);
    // An assertion rather than an expectation, because the lines below index three entries.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].rfind("stream GenerateStream(", 0), 0u) << steps[0];
    EXPECT_EQ(steps[1], "trace SetScaleStatus(" + label + ", 1)");
    // For a capture labelled L the expected text is "trace SetVersion(L.Feature, 2)", while the
    // scale status is set on L itself.
    EXPECT_EQ(steps[2], "trace SetVersion(" + label + c.versionHolder + ", 2)");
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Covers both ways the version can be missing: the interface is not answered, or setting it fails.
// Neither may fail the build or log a check.
TEST_F(ViewFactoryTest, AViewWithoutVersionIsStillBuilt) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  {
    // A core view that does not answer QorIVynVersion.
    QorOMScopedDouble noVersion("PCCMemVYNView", IID_QorIVynVersion,
                                [](QorBaseUnknown*, QorBaseUnknown*) -> QorBaseUnknown* { return nullptr; });
    QorIVynView_var view = factory->BuildVynView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(!QorIVynVersion_var(view));
    EXPECT_EQ(ScaleStatusOf(view), 1);
  }
  // A version that cannot be set: its result is not looked at.
  QorCoreTestSwitches::SetVersion.FailAlways();
  // The double ended with the block above, so this view answers QorIVynVersion again and VersionOf
  // can be used.
  QorIVynView_var view = factory->BuildVynView();
  ASSERT_TRUE(view);
  // 0 rather than the helper's -1 shows that the getter did answer and that version 2 was not
  // stored.
  EXPECT_EQ(VersionOf(view), 0);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ViewFactoryTest, SetParamViewFrameConvertsItsValue) {
  // Pairs of given and stored value. For {5, 0} the two differ, so one "Illegal arg" line is
  // expected; for {1, 1} none is.
  const std::pair<int, int> frames[] = {{0, 0}, {1, 1}, {5, 0}, {-1, 0}};
  for (const auto& [given, passed] : frames) {
    SCOPED_TRACE(given);
    QorOMLog::Clear();
    QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
    EXPECT_EQ(factory->SetParamViewFrame(given), S_OK);
    std::vector<std::string> expected;
    if (given != passed) expected.push_back("|Illegal arg");
    EXPECT_EQ(VynKit::CheckLineTexts(), expected);
    QorIVynView_var view = factory->BuildVynView();
    ASSERT_TRUE(view);
    // Read from the built view, which shows that the value travelled from the setter through the
    // core factory into the product.
    EXPECT_EQ(QorIVynCoreView_var(view)->GetFrameValue(), passed);
  }
  QorOMLog::Clear();
  // The value 1 is valid, so the single line logged comes from the failing core setter and not
  // from the conversion.
  QorCoreTestSwitches::SetParamViewFrame.FailNext();
  EXPECT_EQ(QorVynFactories::VynViewFactory()->SetParamViewFrame(1), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});
}

TEST_F(ViewFactoryTest, AFailedSvgStreamFailsTheBuildBeforeTheScaleStatus) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  const int before = SessionCount();
  QorPLMTestSwitches::GenerateStream.FailNext();
  QorCoreTestSwitches::TraceCalls(true);
  EXPECT_TRUE(!factory->BuildVynView());
  QorCoreTestSwitches::TraceCalls(false);
  // Two lines for one failure: the first from the failed stream, the second from the build method
  // finding no view.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kBoolFalse, kNullHandler}));
  for (const std::string& t : QorOMRecorder::Texts("trace"))
    EXPECT_EQ(t.find("SetScaleStatus"), std::string::npos) << t;
  // An unchanged count shows that the failed build left no object in the session.
  EXPECT_EQ(SessionCount(), before);
}

TEST_F(ViewFactoryTest, AFailedScaleStatusOrProductFailsTheBuildAndLeavesNothing) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  const int before = SessionCount();
  QorCoreTestSwitches::SetScaleStatus.FailNext();
  EXPECT_TRUE(!factory->BuildVynView());
  // Only one line, since the view itself was there: CompleteView logs the failed scale status and
  // the build method adds nothing.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});
  EXPECT_EQ(SessionCount(), before);
  // An MBD view asked of a factory that builds plain views: no MBD view, nothing left.
  QorOMLog::Clear();
  // The factory has no creation type, so a plain view is built and the cast to QorIMBDView fails.
  // The reference exists here, and the count below checks its removal.
  EXPECT_TRUE(!factory->BuildMBDView());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
  EXPECT_EQ(SessionCount(), before);
}

// Sets the standard once and builds twice, so a core factory that dropped it after the first build
// would fail on the second view.
TEST_F(ViewFactoryTest, TheStandardStaysOnTheFactoryForEveryBuild) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  ASSERT_EQ(factory->SetParamStandardRuntime("ANSI", 1), S_OK);
  QorIVynView_var first = factory->BuildVynView(), second = factory->BuildVynView();
  EXPECT_EQ(QorCoreComponent::Of(first)->GetStandardName(), "ANSI");
  EXPECT_EQ(QorCoreComponent::Of(second)->GetStandardName(), "ANSI");
  // Refused at the QorIDrwStandard query, before the core factory is called, hence the pointer
  // line in the log.
  EXPECT_EQ(factory->SetParamStandard(first), E_UNEXPECTED);  // a view is no standard
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
}
