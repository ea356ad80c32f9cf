// The annotation text factory of captures: the annotation view kind of the capture's view type,
// the cache of its core view feature, and the reports through __OmyAssertionFailed.
#include "factories/QorEVynCaptureAnnFactory.h"
#include "QorCoreComponent.h"
#include "QorDrwViewText.h"
#include "QorIAnnViewTextFactory.h"
#include "QorKBEObjects.h"
#include "VynDraftingTest.h"

namespace {

using Strings = std::vector<std::string>;

// FeatureOf reaches the feature object behind a capture, so that a test can set the view type the
// factory will read.
class CaptureAnnFactoryTest : public VynDraftingTest {
 protected:
  QorBaseUnknown_var MakeCapture() { return VynKit::NewView("VYNCapture"); }
  QorCoreFeature* FeatureOf(QorBaseUnknown* capture) {
    return QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(capture));
  }
};

TEST_F(CaptureAnnFactoryTest, TheViewTypeGivesTheAnnotationViewKind) {
  // Six view types have a kind of their own, such as 7 giving 2; 13, 12, 20, 1 and 17 take the
  // default branch and give 1.
  struct Case {
    int viewType, kind;
  } cases[] = {{13, 1}, {7, 2}, {9, 3}, {10, 4}, {11, 5}, {8, 6}, {16, 7}, {12, 1}, {20, 1}, {1, 1}, {17, 1}};
  QorBaseUnknown_var capture = MakeCapture();
  QorIAnnViewTextFactory_var factory(capture);
  ASSERT_TRUE(factory);
  for (const Case& c : cases) {
    // The same capture serves all cases: the factory caches the feature but reads its view type at
    // each call, so the change must show at once.
    FeatureOf(capture)->viewType = c.viewType;
    QorBaseUnknown_var text;
    // The 99 is a kind that no case expects, so it would be noticed if it reached the text.
    ASSERT_EQ(factory->CreateViewText("A-A", text, 99), S_OK) << c.viewType;
    ASSERT_TRUE(QorDrwViewText::Of(text));
    EXPECT_EQ(QorDrwViewText::Of(text)->ViewKind(), c.kind) << c.viewType;
    EXPECT_EQ(QorDrwViewText::Of(text)->Text(), "A-A");
    EXPECT_EQ(QorEVynCaptureAnnFactory::AnnotationViewKind(c.viewType), c.kind);
  }
  EXPECT_TRUE(QorOMLog::Assertions().empty());
}

TEST_F(CaptureAnnFactoryTest, TheCoreViewFeatureIsFoundOnceAndAgainWhenItIsGone) {
  QorBaseUnknown_var capture = MakeCapture();
  QorIAnnViewTextFactory_var factory(capture);
  // Read before the first call, so that only the requests of this test are counted.
  const int before = QorCoreTestHooks::CoreViewFeatureRequests();
  QorBaseUnknown_var first, second;
  factory->CreateViewText("B", first, 0);
  factory->CreateViewText("C", second, 0);
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests() - before, 1) << "the second call finds it in the cache";
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (Strings{"CreateViewText(Capture.1.Feature, B, 1)", "CreateViewText(Capture.1.Feature, C, 1)"}));

  // The remembered feature is now gone, so the third call has to search again and the count goes
  // from 1 to 2.
  QorCoreTestHooks::ReplaceCoreViewFeature(capture);
  QorBaseUnknown_var third;
  EXPECT_EQ(factory->CreateViewText("D", third, 0), S_OK);
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests() - before, 2);
}

TEST_F(CaptureAnnFactoryTest, AMissingLinkIsReportedOnceAndAnswersUnexpected) {
  QorBaseUnknown_var capture = MakeCapture();
  QorIAnnViewTextFactory_var factory(capture);
  // Removed before the first call, while nothing is cached that could answer instead.
  QorCoreTestHooks::RemoveCoreViewFeature(capture);
  QorBaseUnknown_var text;
  EXPECT_EQ(factory->CreateViewText("E", text, 0), E_UNEXPECTED);
  ASSERT_EQ(QorOMLog::Assertions().size(), 1u);
  // A search from position 0 that answers 0 makes this a prefix test, which leaves the line number
  // after the colon open.
  EXPECT_EQ(QorOMLog::Assertions()[0].rfind("VynModeler/factories/QorEVynCaptureAnnFactory.cpp:", 0), 0u);
  EXPECT_TRUE(QorOMLog::Errors().empty()) << "no check line";
  EXPECT_TRUE(text.IsNull());
}

TEST_F(CaptureAnnFactoryTest, ACoreViewFeatureWithoutItsTextFactoryIsReportedNotUsed) {
  QorBaseUnknown_var capture = MakeCapture();
  // The feature and its view type can still be reached, so the single report comes from the last
  // check of CreateViewText.
  QorOMScopedDouble noFactory("QorVynCoreCaptureFeature", IID_QorIAnnViewTextFactory, &VynKit::AnswerNothing);
  QorBaseUnknown_var text;
  EXPECT_EQ(QorIAnnViewTextFactory_var(capture)->CreateViewText("F", text, 0), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Assertions().size(), 1u);
}

TEST_F(CaptureAnnFactoryTest, TheFeaturesOwnAnswerIsReturned) {
  QorBaseUnknown_var capture = MakeCapture();
  // The failure comes from the feature's own factory: it must arrive as E_FAIL, not as
  // E_UNEXPECTED, and without a report.
  QorDrwTestSwitches::CreateViewText.FailNext();
  QorBaseUnknown_var text;
  EXPECT_EQ(QorIAnnViewTextFactory_var(capture)->CreateViewText("G", text, 0), E_FAIL);
  EXPECT_TRUE(QorOMLog::Assertions().empty());
}

}  // namespace
