// Scale status of views: the answer, and the upgrade that moves an instance's scale to its view.
#include "VynActivationDoubles.h"
#include "VynPlacementDoubles.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorZebTestSwitches.h"
#include "interfaces/QorIVynViewScaleStatus.h"

#include <gtest/gtest.h>

namespace {}  // namespace

// Each test starts from the same view: core status 0, the core view feature saying that the
// instance holds the scale, and an own scale of 7. The upgrade reads two separate statuses, the
// integer on the core view and the flag on its feature, so the helpers set and read each on its
// own. A scale still at 7 after a call shows that the upgrade wrote none.
class ScaleStatusTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    // The neighbours must be in place before a view is made, because a view keeps the extensions
    // it was first given.
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    // Makes objects of type "ScaleTestObserver" answer the observer interface. Without it they
    // would be skipped as strangers when the observers are moved.
    m_observerDouble = std::make_unique<QorOMScopedDouble>(
        "ScaleTestObserver", IID_QorIRyxViewPositioningObserver,
        &VynKit::CreateDouble<QorIRyxViewPositioningObserver, VynPositionObserverDouble>);
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_view = m_doc->NewView();
    // A view of older data: undecided, and its core view feature says the instance holds the scale.
    SetCoreStatus(0);
    FeatureStatus()->SetScaleStatus(false);
    QorIVynCoreView_var(m_view)->SetScale(7);
    ClearTraces();
  }
  void TearDown() override {
    // The handles go before the session that made their objects, and the doubles after it, in the
    // reverse order of SetUp.
    m_view = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_observerDouble.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  // A failing ASSERT_EQ leaves only this helper, not the test that called it, so the test runs on
  // after the reported failure.
  void SetCoreStatus(int iStatus) { ASSERT_EQ(QorIVynCoreView_var(m_view)->SetScaleStatus(iStatus), S_OK); }
  // The result code is dropped. The start value -1 is no status, so a read that writes nothing
  // fails the comparison in the test.
  int CoreStatus() {
    int status = -1;
    QorIVynCoreView_var(m_view)->GetScaleStatus(status);
    return status;
  }
  double ViewScale() {
    double scale = -1;
    QorIVynCoreView_var(m_view)->GetScale(scale);
    return scale;
  }
  QorIVynScaleStatusAccess_var FeatureStatus() {
    return QorIVynScaleStatusAccess_var(QorCoreTestHooks::CoreViewFeatureOf(m_view));
  }
  // Starting from false, a read that writes nothing counts as "on the instance".
  bool FeatureSaysOnView() {
    bool onView = false;
    FeatureStatus()->GetScaleStatus(onView);
    return onView;
  }
  // The instances differ only in scale and in the two flags, which are set independently, so one
  // can be in the session, in the database or in both.
  QorBaseUnknown_var NewInstance(double iScale, bool iInSession, bool iInDatabase) {
    QorBaseUnknown_var instance = m_doc->PlaceViewRadians(m_view, m_sheet, 0, 0, 0, iScale);
    QorPLMComponent::Of(instance)->SetLoadedInSession(iInSession);
    QorPLMComponent::Of(instance)->SetStoredInDatabase(iInDatabase);
    return instance;
  }
  // Asks m_view anew at each call, so it follows the tests that put a new view into m_view for
  // each case.
  QorIVynViewScaleStatus_var Status() { return QorIVynViewScaleStatus_var(m_view); }

  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<QorOMScopedDouble> m_observerDouble;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet, m_view;
};

// A decided core status wins over the feature's flag: 1 with false gives 1, and 2 with true gives
// 0. Only status 0 lets the flag decide, so true gives 1 and false gives 0.
TEST_F(ScaleStatusTest, GetScaleStatusIsTheAnswerOfTheViewsScaleStatusAccess) {
  struct Case {
    int coreStatus;
    bool featureOnView;
    unsigned char answer;
  } cases[] = {{1, false, 1}, {2, true, 0}, {0, true, 1}, {0, false, 0}};
  for (const auto& c : cases) {
    SetCoreStatus(c.coreStatus);
    FeatureStatus()->SetScaleStatus(c.featureOnView);
    EXPECT_EQ(Status()->GetScaleStatus(), c.answer) << c.coreStatus;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A component keeps the extensions it was given: a view not asked before gets the failing access.
  QorVynPlacementNeighbours::FailViewScaleStatusAccess(true);
  QorBaseUnknown_var failing = m_doc->NewView();
  int status = 1;
  // With a working access status 1 would answer 1, so the 0 expected below can only come from the
  // failure.
  ASSERT_EQ(QorIVynCoreView_var(failing)->SetScaleStatus(status), S_OK);
  EXPECT_EQ(QorIVynViewScaleStatus_var(failing)->GetScaleStatus(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(ScaleStatusTest, AViewWithoutScaleStatusAccessAnswersFalseAfterACheck) {
  // The old neighbours are destroyed first. Assigning alone would build the new ones while the old
  // ones were still installed.
  m_neighbours.reset();
  m_neighbours = std::make_unique<QorVynPlacementNeighbours>(false);
  // A new view is needed, since m_view was made while the access was still provided.
  QorBaseUnknown_var view = m_doc->NewView();
  int status = 1;
  QorIVynCoreView_var(view)->SetScaleStatus(status);
  EXPECT_EQ(QorIVynViewScaleStatus_var(view)->GetScaleStatus(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

// The 0.5 instance is there to be moved if the upgrade ran by mistake. The view keeps 7, and even
// for status 1 the feature's flag stays false, so nothing is brought into line with a decided
// status.
TEST_F(ScaleStatusTest, ADecidedStatusIsLeftAsItIs) {
  for (int status : {1, 2}) {
    SetCoreStatus(status);
    QorBaseUnknown_var instance = NewInstance(0.5, true, false);
    EXPECT_EQ(Status()->UpdateScaleStatus(), S_FALSE) << status;
    EXPECT_EQ(CoreStatus(), status);
    EXPECT_EQ(ViewScale(), 7.0);
    EXPECT_FALSE(FeatureSaysOnView());
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// With status 0 but the flag already true, the view's own scale counts: the status becomes 1 and 7
// stays, although an instance with 0.5 exists.
TEST_F(ScaleStatusTest, AFeatureThatSaysOnViewOnlyDecidesTheStatus) {
  FeatureStatus()->SetScaleStatus(true);
  QorBaseUnknown_var instance = NewInstance(0.5, true, false);
  EXPECT_EQ(Status()->UpdateScaleStatus(), S_OK);
  EXPECT_EQ(CoreStatus(), 1);
  EXPECT_EQ(ViewScale(), 7.0);
}

TEST_F(ScaleStatusTest, TheScaleAndTheObserversOfTheOneSessionInstanceMoveToTheView) {
  QorBaseUnknown_var instance = NewInstance(0.5, true, false);
  // Two observers, so that the order on the view can be checked as well as the number.
  QorBaseUnknown_var first = m_doc->NewForeign("ScaleTestObserver"), second = m_doc->NewForeign("ScaleTestObserver");
  QorIVynCoreViewInstance_var placement(instance);
  placement->AddPositionObserver(QorIRyxViewPositioningObserver_var(first));
  placement->AddPositionObserver(QorIRyxViewPositioningObserver_var(second));

  EXPECT_EQ(Status()->UpdateScaleStatus(), S_OK);
  EXPECT_EQ(ViewScale(), 0.5);
  EXPECT_EQ(CoreStatus(), 1);
  EXPECT_TRUE(FeatureSaysOnView());
  QorListValQorBaseUnknown_var onView, onInstance;
  QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
  placement->ListPositionObservers(onInstance);
  ASSERT_EQ(onView.Size(), 2);
  // These lists count from 1. The implementations are compared because the handles may be of
  // different interfaces of one object.
  EXPECT_EQ(onView[1]->GetImpl(), first->GetImpl());
  EXPECT_EQ(onView[2]->GetImpl(), second->GetImpl());
  // The instance still lists both: the upgrade adds the observers to the view without taking them
  // off the instance.
  EXPECT_EQ(onInstance.Size(), 2);
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // The first call left the core status at 1, so the second finds it decided and touches nothing.
  EXPECT_EQ(Status()->UpdateScaleStatus(), S_FALSE);
  EXPECT_EQ(ViewScale(), 0.5);
}

// A session instance is preferred to a database one: with 0.5 in the database and 0.25 in the
// session the view gets 0.25. No instance at all gives 1.0, not the old 7. Two candidates of the
// same kind are ambiguous, so the call fails with one check and leaves scale and statuses as they
// were.
TEST_F(ScaleStatusTest, WhichInstanceGivesTheScale) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, bool>> instances;  // (in session, in database), scales 0.5, 0.25, ...
    HRESULT result;
    double scale;
    int status;
  } cases[] = {
      {"no instance", {}, S_OK, 1.0, 1},
      {"one session instance", {{true, false}}, S_OK, 0.5, 1},
      {"one database instance", {{false, true}}, S_OK, 0.5, 1},
      {"a database one, then a session one", {{false, true}, {true, false}}, S_OK, 0.25, 1},
      {"a session one also in the database", {{true, true}}, S_OK, 0.5, 1},
      {"two database instances", {{false, true}, {false, true}}, E_UNEXPECTED, 7.0, 0},
      {"two session instances", {{true, false}, {true, false}}, E_UNEXPECTED, 7.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each case, so that instances of earlier cases are not counted.
    m_view = m_doc->NewView();
    SetCoreStatus(0);
    FeatureStatus()->SetScaleStatus(false);
    QorIVynCoreView_var(m_view)->SetScale(7);
    std::vector<QorBaseUnknown_var> kept;
    double scale = 0.5;
    for (const auto& flags : c.instances) {
      kept.push_back(NewInstance(scale, flags.first, flags.second));
      // Halving gives each instance its own scale, so the result tells which one was chosen.
      scale /= 2;
    }
    QorOMLog::Clear();
    EXPECT_EQ(Status()->UpdateScaleStatus(), c.result);
    EXPECT_EQ(ViewScale(), c.scale);
    EXPECT_EQ(CoreStatus(), c.status);
    // The two statuses must agree: both say "on the view" after success, and neither does after a
    // refusal.
    EXPECT_EQ(FeatureSaysOnView(), c.status == 1);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), c.result == S_OK ? 0 : 1);
  }
}

TEST_F(ScaleStatusTest, AFailedScaleWriteLeavesBothStatusesUndecidedSoARetryMovesTheScale) {
  QorBaseUnknown_var instance = NewInstance(0.5, true, false);
  // Only the next scale write fails, so the second call below runs normally. It can still move 0.5
  // because the failed call stopped before writing either status.
  QorCoreTestSwitches::SetViewScale.FailNext();
  EXPECT_EQ(Status()->UpdateScaleStatus(), E_UNEXPECTED);
  EXPECT_EQ(ViewScale(), 7.0);
  EXPECT_FALSE(FeatureSaysOnView());
  EXPECT_EQ(CoreStatus(), 0);
  EXPECT_EQ(Status()->UpdateScaleStatus(), S_OK);
  EXPECT_EQ(ViewScale(), 0.5);
  EXPECT_EQ(CoreStatus(), 1);
}

// Whichever step fails, the core status must still be 0 afterwards, otherwise the retry would
// answer S_FALSE instead of S_OK. The scale may already be on the view by then; the retry must end
// with 0.5 either way.
TEST_F(ScaleStatusTest, EveryLaterFailureStillLetsARetryEndWithTheInstanceScale) {
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
  } cases[] = {
      {"feature status write", &QorCoreTestSwitches::SetScaleStatusAccess},
      {"core status write", &QorCoreTestSwitches::SetScaleStatus},
      {"observer listing", &QorCoreTestSwitches::ListPositionObservers},
      {"feature status read", &QorCoreTestSwitches::GetScaleStatusAccess},
      {"core status read", &QorCoreTestSwitches::GetScaleStatus},
      {"database listing", &QorZebTestSwitches::ListDatabaseInstances},
      {"session listing", &QorZebTestSwitches::ListSessionInstances},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_view = m_doc->NewView();
    SetCoreStatus(0);
    FeatureStatus()->SetScaleStatus(false);
    QorBaseUnknown_var instance = NewInstance(0.5, true, false);
    c.failing->FailNext();
    EXPECT_EQ(Status()->UpdateScaleStatus(), E_UNEXPECTED);
    // Disarms the switch, so that a failure not used up cannot hit the retry or the next case.
    c.failing->Reset();
    EXPECT_EQ(Status()->UpdateScaleStatus(), S_OK);
    EXPECT_EQ(ViewScale(), 0.5);
    EXPECT_EQ(CoreStatus(), 1);
    EXPECT_TRUE(FeatureSaysOnView());
  }
}

TEST_F(ScaleStatusTest, AnEntryThatIsNoObserverIsSkippedWithACheck) {
  QorBaseUnknown_var instance = NewInstance(0.5, true, false);
  // No double is installed for "NoObserverAtAll", so this object has no observer interface.
  QorBaseUnknown_var stranger = m_doc->NewForeign("NoObserverAtAll"), observer = m_doc->NewForeign("ScaleTestObserver");
  QorIVynCoreViewInstance_var placement(instance);
  placement->AddPositionObserver(stranger);
  placement->AddPositionObserver(QorIRyxViewPositioningObserver_var(observer));
  EXPECT_EQ(Status()->UpdateScaleStatus(), S_OK);
  QorListValQorBaseUnknown_var onView;
  QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
  // The stranger leaves no gap: the observer, second on the instance, is first on the view. The
  // upgrade still succeeds and moves the scale.
  ASSERT_EQ(onView.Size(), 1);
  EXPECT_EQ(onView[1]->GetImpl(), observer->GetImpl());
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_EQ(ViewScale(), 0.5);
}

TEST_F(ScaleStatusTest, AnObjectWithoutCoreViewIsRefused) {
  QorBaseUnknown_var bare = m_doc->NewView();
  // Only the core view interface is taken away. The status extension is still found, so the
  // refusal comes from UpdateScaleStatus and not from an empty handle.
  QorPLMComponent::Of(bare)->Withhold(IID_QorIVynCoreView);
  QorIVynViewScaleStatus_var status(bare);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->UpdateScaleStatus(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}
