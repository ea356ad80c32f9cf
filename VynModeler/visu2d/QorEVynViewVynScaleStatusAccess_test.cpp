// Scale status of a view as a boolean, read from and written to its core view.
#include "QorCoreTestSwitches.h"
#include "QorIVynCoreView.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorWithholdingComponent.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The document lives in each test's body, so that the fixture's leak check runs after it is gone.
class ViewScaleStatusAccessTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_holder = std::make_unique<VynTestDocument>();
  }
  void TearDown() override {
    m_holder.reset();
    VynKitTest::TearDown();
  }
  int CoreStatus() {
    int status = -1;
    QorIVynCoreView_var(Doc().view1)->GetScaleStatus(status);
    return status;
  }
  void SetCoreStatus(int status) { QorIVynCoreView_var(Doc().view1)->SetScaleStatus(status); }
  QorIVynScaleStatusAccess_var Access() { return QorIVynScaleStatusAccess_var(Doc().view1); }
  QorIVynScaleStatusAccess_var FeatureAccess() {
    return QorIVynScaleStatusAccess_var(QorCoreTestHooks::CoreViewFeatureOf(Doc().view1));
  }
  std::unique_ptr<VynTestDocument> m_holder;
  VynTestDocument& Doc() { return *m_holder; }
};

TEST_F(ViewScaleStatusAccessTest, ADecidedViewAnswersFromItsCoreViewAndMovesOnlyToHeldByTheView) {
  // The core view feature holds "on view" before each case; only an undecided view reaches it.
  struct Case {
    int core;
    bool expected;           // what GetScaleStatus answers
    bool featureAfterFalse;  // the feature's status after SetScaleStatus(false)
    HRESULT setTrue;         // result of SetScaleStatus(true)
    int coreAfterTrue;       // core status after it
    const char* check;       // the check line's text, when one is written
  } cases[] = {
      {1, true, true, S_OK, 1, nullptr},
      {2, false, true, E_FAIL, 2, "Unexpected set we are already on instance"},
      {0, true, false, S_OK, 0, nullptr},
      {3, false, true, S_OK, 1, "Unexpected value as Scale Status"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.core);
    SetCoreStatus(c.core);
    ASSERT_EQ(FeatureAccess()->SetScaleStatus(true), S_OK);
    QorOMLog::Clear();
    bool answer = false;
    ASSERT_EQ(Access()->GetScaleStatus(answer), S_OK);
    EXPECT_EQ(answer, c.expected);
    // Setting false on a decided view writes nothing; an undecided one passes it to its feature.
    EXPECT_EQ(Access()->SetScaleStatus(false), S_OK);
    EXPECT_EQ(CoreStatus(), c.core);
    bool feature = !c.featureAfterFalse;
    FeatureAccess()->GetScaleStatus(feature);
    EXPECT_EQ(feature, c.featureAfterFalse);
    EXPECT_EQ(Access()->SetScaleStatus(true), c.setTrue);
    EXPECT_EQ(CoreStatus(), c.coreAfterTrue);
    feature = false;
    FeatureAccess()->GetScaleStatus(feature);
    EXPECT_TRUE(feature);
    auto errors = QorOMLog::Errors();
    if (c.check) {
      ASSERT_FALSE(errors.empty());
      // The text is cut at 40 characters in the line.
      EXPECT_NE(errors.front().find(std::string(c.check).substr(0, 30)), std::string::npos) << errors.front();
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }
}

TEST_F(ViewScaleStatusAccessTest, AnUnexpectedStatusLeavesTheAnswerUntouched) {
  SetCoreStatus(3);
  bool answer = true;
  EXPECT_EQ(Access()->GetScaleStatus(answer), S_OK);
  EXPECT_TRUE(answer);
  answer = false;
  EXPECT_EQ(Access()->GetScaleStatus(answer), S_OK);
  EXPECT_FALSE(answer);
}

TEST_F(ViewScaleStatusAccessTest, AnUndecidedViewAsksAndTellsItsCoreViewFeature) {
  SetCoreStatus(0);
  ASSERT_EQ(FeatureAccess()->SetScaleStatus(true), S_OK);
  bool answer = false;
  ASSERT_EQ(Access()->GetScaleStatus(answer), S_OK);
  EXPECT_TRUE(answer);
  ASSERT_EQ(Access()->SetScaleStatus(false), S_OK);
  bool feature = true;
  FeatureAccess()->GetScaleStatus(feature);
  EXPECT_FALSE(feature);
  EXPECT_EQ(CoreStatus(), 0);
}

TEST_F(ViewScaleStatusAccessTest, FailuresOfTheCoreGiveUnexpected) {
  QorCoreTestSwitches::GetScaleStatus.FailAlways();
  bool answer = false;
  EXPECT_EQ(Access()->GetScaleStatus(answer), E_UNEXPECTED);
  EXPECT_EQ(Access()->SetScaleStatus(true), E_UNEXPECTED);
  QorCoreTestSwitches::GetScaleStatus.Reset();
  // A component that is no core view.
  QorBaseUnknown_var foreign = Doc().Session().CreateForeign("PCCMemVYNView", "NoCoreView");
  QorPLMComponent::Of(foreign)->Withhold(IID_QorIVynCoreView);
  QorIVynScaleStatusAccess_var access(foreign);
  ASSERT_TRUE(access);
  QorOMLog::Clear();
  EXPECT_EQ(access->GetScaleStatus(answer), E_UNEXPECTED);
  ASSERT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_NE(QorOMLog::Errors()[0].find("NULL handler"), std::string::npos);
}

TEST_F(ViewScaleStatusAccessTest, ARefusedWriteOfTheCoreViewIsReportedAndChangesNothing) {
  for (int core : {1, 3}) {
    SCOPED_TRACE(core);
    SetCoreStatus(core);
    QorCoreTestSwitches::SetScaleStatus.FailNext();
    QorOMLog::Clear();
    EXPECT_EQ(Access()->SetScaleStatus(true), E_UNEXPECTED);
    EXPECT_EQ(CoreStatus(), core);
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
    QorCoreTestSwitches::SetScaleStatus.Reset();
  }
}

TEST_F(ViewScaleStatusAccessTest, AnUndecidedViewWhoseFeatureHasNoScaleStatusCannotAnswer) {
  SetCoreStatus(0);
  auto refusal = VynKit::Refusal("QorVynCoreViewFeature", IID_QorIVynScaleStatusAccess);
  QorOMLog::Clear();
  bool answer = true;
  EXPECT_EQ(Access()->GetScaleStatus(answer), E_UNEXPECTED);
  EXPECT_TRUE(answer);
  EXPECT_EQ(Access()->SetScaleStatus(true), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (std::vector<std::string>{"ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
  EXPECT_EQ(CoreStatus(), 0);
}

}  // namespace
