// The session of an annotation set: its current capture, MBD views and layout, its display modes,
// and the notifications that its setters send to the visualisation.
#include "annotations/QorEAnnotationSetVynAnnotationSetSession.h"
#include "frame/QorVynViewConnectSetting.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPresentedComponent.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOmbRelationalBrowseServices.h"
#include "VynLayoutDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

constexpr char kViewConnect[] = "VYN_VIEW_CONNECT_QMV";

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// An annotation set with two captures and two MBD views; the setting unset. The notifications that
/// reach their own target are kept by the fixture (Notifications()).
class AnnotationSetSessionTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    m_unset = std::make_unique<VynScopedSetting>(kViewConnect, nullptr);
    set = NewAnnotationSet();
    capture1 = NewView("VYNCapture");
    capture2 = NewView("VYNCapture");
    mbdView1 = NewView("MBDView");
    mbdView2 = NewView("MBDView");
    for (QorBaseUnknown* view : {capture1.Get(), capture2.Get(), mbdView1.Get(), mbdView2.Get()})
      m_instances.push_back(NewViewInstance(view, set));
    ClearTraces();
  }
  void TearDown() override {
    m_instances.clear();
    set = capture1 = capture2 = mbdView1 = mbdView2 = nullptr;
    elsewhere = nullptr;
    VynLayoutSessionTest::TearDown();
    m_unset.reset();
  }

  QorIVynAnnotationSetSession_var SessionOf(QorBaseUnknown* iSet) { return QorIVynAnnotationSetSession_var(iSet); }
  /// A new annotation set holding one new capture (oCapture) or MBD view.
  QorBaseUnknown_var OtherSet(const char* iViewType, QorBaseUnknown_var& oView) {
    QorBaseUnknown_var other = NewAnnotationSet();
    oView = NewView(iViewType);
    m_instances.push_back(NewViewInstance(oView, other));
    return other;
  }
  /// The dispatches recorded, as "DispatchNotification(<target>, <class>)".
  static std::vector<std::string> Dispatched() { return QorOMRecorder::Texts("notify"); }
  std::string Dispatch(const char* iClass) { return "DispatchNotification(" + L(set) + ", " + iClass + ")"; }
  /// Points the visu access of each capture at another annotation set, so that a capture told of the
  /// set is seen to be told.
  void PointCapturesElsewhere() {
    if (!elsewhere) elsewhere = NewAnnotationSet();
    for (QorBaseUnknown* capture : {capture1.Get(), capture2.Get()})
      ASSERT_EQ(VYNIVisuAccess_var(capture)->SetAnnotationSet(elsewhere), S_OK);
    QorOMRecorder::Clear();
  }
  /// The annotation set that each capture's visu access answers.
  std::vector<std::string> SetsOfCaptures() {
    std::vector<std::string> sets;
    for (QorBaseUnknown* capture : {capture1.Get(), capture2.Get()})
      sets.push_back(L(VYNIVisuAccess_var(capture)->GetAnnotationSet()));
    return sets;
  }
  std::vector<std::string> EveryCaptureTold() { return {L(set), L(set)}; }
  static std::vector<std::string> NoCheckLine() { return {}; }

  QorBaseUnknown_var set;
  QorBaseUnknown_var capture1;
  QorBaseUnknown_var capture2;
  QorBaseUnknown_var mbdView1;
  QorBaseUnknown_var mbdView2;
  QorBaseUnknown_var elsewhere;

 private:
  std::unique_ptr<VynScopedSetting> m_unset;
  std::vector<QorBaseUnknown_var> m_instances;
};

TEST_F(AnnotationSetSessionTest, AFreshSessionHoldsNothingAndTheDefaultModes) {
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_TRUE(session);
  EXPECT_STREQ(session->IsA(), "QorEAnnotationSetVynAnnotationSetSession");
  EXPECT_FALSE(session->GetCurrentCapture());
  EXPECT_FALSE(session->GetCurrentMBDView());
  EXPECT_FALSE(session->GetSecondCurrentMBDView());
  EXPECT_FALSE(session->GetCurrentLayout());
  EXPECT_EQ(session->GetVisuMode(), 1);
  EXPECT_EQ(session->GetGhostMode(), 0);
  // One session per annotation set: what is set through one handle is read through another.
  ASSERT_EQ(session->SetGhostMode(4), S_OK);
  EXPECT_EQ(SessionOf(set)->GetGhostMode(), 4);
  EXPECT_EQ(SessionOf(NewAnnotationSet())->GetGhostMode(), 0);
}

TEST_F(AnnotationSetSessionTest, TheViewConnectSettingIsTheDecimalValueOfItsTextReadAtEachCall) {
  struct Case {
    const char* text;  // null: unset
    int value;
  } const cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"-1", -1}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 3", 3}};
  for (const Case& c : cases) {
    VynScopedSetting setting(kViewConnect, c.text);
    EXPECT_EQ(GetViewConnectSetting(), c.value) << (c.text ? c.text : "unset");
  }
}

// The current-capture notification goes out only while the setting is non-zero, negative values
// included; a change of the variable takes effect at the next call.
TEST_F(AnnotationSetSessionTest, ChangingTheCurrentCaptureNotifiesOnlyWhenTheViewConnectSettingIsOn) {
  struct Case {
    const char* text;  // null: unset
    bool notifies;
  } const cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"-2", true}, {"abc", false}, {"7", true}};
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "unset");
    VynScopedSetting setting(kViewConnect, c.text);
    QorBaseUnknown* next = first ? capture1.Get() : capture2.Get();
    first = !first;
    PointCapturesElsewhere();
    ClearNotifications();
    ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(next)), S_OK);
    EXPECT_EQ(session->GetCurrentCapture()->GetImpl(), next);
    if (c.notifies) {
      EXPECT_EQ(Dispatched(), (std::vector<std::string>{Dispatch("QorDbiModifyCurrentCapture")}));
      EXPECT_EQ(Notifications(),
                (std::vector<std::string>{"QorDbiModifyCurrentCapture(" + L(set) + ", " + L(next) + ")"}));
    } else {
      EXPECT_TRUE(Dispatched().empty());
    }
    // Every capture of the set is told of it, the new one with them.
    EXPECT_EQ(SetsOfCaptures(), EveryCaptureTold());
  }
  EXPECT_EQ(CheckLineTexts(), NoCheckLine());
}

TEST_F(AnnotationSetSessionTest, TheCaptureAlreadyCurrentChangesNothing) {
  VynScopedSetting on(kViewConnect, "1");
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture1)), S_OK);
  QorOMRecorder::Clear();
  // The same capture through another handle is the same capture.
  EXPECT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture1)), S_OK);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  // With nothing current, null is no change either.
  QorIVynAnnotationSetSession_var other = SessionOf(NewAnnotationSet());
  QorOMRecorder::Clear();
  EXPECT_EQ(other->SetCurrentCapture(QorIVynCapture_var()), S_OK);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
}

TEST_F(AnnotationSetSessionTest, ACaptureOfAnotherAnnotationSetIsRefusedAndThePreviousOneStays) {
  VynScopedSetting on(kViewConnect, "1");
  QorBaseUnknown_var foreignCapture;
  QorBaseUnknown_var other = OtherSet("VYNCapture", foreignCapture);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture1)), S_OK);
  QorOMRecorder::Clear();
  EXPECT_EQ(session->SetCurrentCapture(QorIVynCapture_var(foreignCapture)), E_FAIL);
  EXPECT_EQ(session->GetCurrentCapture()->GetImpl(), capture1.Get());
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(CheckLineTexts(), NoCheckLine());
}

TEST_F(AnnotationSetSessionTest, ANullCaptureClearsStillTellsEveryCaptureAndNotifiesANullCapture) {
  VynScopedSetting on(kViewConnect, "1");
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture2)), S_OK);
  PointCapturesElsewhere();
  ClearNotifications();
  EXPECT_EQ(session->SetCurrentCapture(QorIVynCapture_var()), S_OK);
  EXPECT_FALSE(session->GetCurrentCapture());
  EXPECT_EQ(SetsOfCaptures(), EveryCaptureTold());
  EXPECT_EQ(Dispatched(), (std::vector<std::string>{Dispatch("QorDbiModifyCurrentCapture")}));
  EXPECT_EQ(Notifications(), (std::vector<std::string>{"QorDbiModifyCurrentCapture(" + L(set) + ", null)"}));
}

TEST_F(AnnotationSetSessionTest, GettersAnswerNullOnceTheirObjectIsGone) {
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture1)), S_OK);
  ASSERT_EQ(session->SetCurrentMBDView(QorIMBDView_var(mbdView1)), S_OK);
  ASSERT_EQ(session->SetSecondCurrentMBDView(QorIMBDView_var(mbdView2)), S_OK);
  ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout)), S_OK);
  ASSERT_TRUE(session->GetCurrentCapture() && session->GetCurrentMBDView() && session->GetSecondCurrentMBDView() &&
              session->GetCurrentLayout());
  // The session keeps none of them alive.
  for (QorBaseUnknown_var* held : {&capture1, &mbdView1, &mbdView2, &layout}) {
    ASSERT_EQ(Session().Delete(*held), S_OK);
    *held = nullptr;
  }
  EXPECT_FALSE(session->GetCurrentCapture());
  EXPECT_FALSE(session->GetCurrentMBDView());
  EXPECT_FALSE(session->GetSecondCurrentMBDView());
  EXPECT_FALSE(session->GetCurrentLayout());
}

TEST_F(AnnotationSetSessionTest, CurrentMBDViewsAreViewsOfTheSetAndCannotBeCleared) {
  QorBaseUnknown_var foreignView;
  QorBaseUnknown_var other = OtherSet("MBDView", foreignView);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  struct Slot {
    const char* name;
    HRESULT (QorIVynAnnotationSetSession::*set)(QorIMBDView_var);
    QorIMBDView_var (QorIVynAnnotationSetSession::*get)();
  } const slots[] = {
      {"first", &QorIVynAnnotationSetSession::SetCurrentMBDView, &QorIVynAnnotationSetSession::GetCurrentMBDView},
      {"second", &QorIVynAnnotationSetSession::SetSecondCurrentMBDView,
       &QorIVynAnnotationSetSession::GetSecondCurrentMBDView}};
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.name);
    QorIVynAnnotationSetSession* s = session.Get();
    // Null while none is current is no change.
    EXPECT_EQ((s->*slot.set)(QorIMBDView_var()), S_OK);
    EXPECT_EQ((s->*slot.set)(QorIMBDView_var(foreignView)), E_FAIL);
    EXPECT_FALSE((s->*slot.get)());
    EXPECT_EQ((s->*slot.set)(QorIMBDView_var(mbdView1)), S_OK);
    EXPECT_EQ((s->*slot.set)(QorIMBDView_var()), E_FAIL);
    EXPECT_EQ((s->*slot.set)(QorIMBDView_var(foreignView)), E_FAIL);
    ASSERT_TRUE((s->*slot.get)());
    EXPECT_EQ((s->*slot.get)()->GetImpl(), mbdView1.Get());
  }
  // The two are independent: the same view may be both, and each changes alone.
  EXPECT_EQ(session->SetSecondCurrentMBDView(QorIMBDView_var(mbdView2)), S_OK);
  EXPECT_EQ(session->GetCurrentMBDView()->GetImpl(), mbdView1.Get());
  EXPECT_EQ(session->GetSecondCurrentMBDView()->GetImpl(), mbdView2.Get());
  EXPECT_TRUE(Dispatched().empty());
  EXPECT_EQ(CheckLineTexts(), NoCheckLine());
}

TEST_F(AnnotationSetSessionTest, TheCurrentLayoutIsOneThatPresentsTheSetNullMeaningTheFirst) {
  QorBaseUnknown_var layout1 = NewLayout();
  QorBaseUnknown_var layout2 = NewLayout();
  QorBaseUnknown_var stranger = NewLayout();
  Present(layout1, set);
  Present(layout2, set);
  QorIVynAnnotationSetSession_var session = SessionOf(set);

  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout2)), S_OK);
  EXPECT_EQ(session->GetCurrentLayout()->GetImpl(), layout2.Get());
  EXPECT_EQ(Notifications(),
            (std::vector<std::string>{"QorDbiModifyCurrentLayout(" + L(set) + ", " + L(layout2) + ")"}));

  QorOMRecorder::Clear();
  ClearNotifications();
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(stranger)), E_FAIL);
  EXPECT_EQ(session->GetCurrentLayout()->GetImpl(), layout2.Get());
  EXPECT_TRUE(Dispatched().empty());

  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var()), S_OK);
  EXPECT_EQ(session->GetCurrentLayout()->GetImpl(), layout1.Get());
  EXPECT_EQ(Dispatched(), (std::vector<std::string>{Dispatch("QorDbiModifyCurrentLayout")}));
  EXPECT_EQ(Notifications(),
            (std::vector<std::string>{"QorDbiModifyCurrentLayout(" + L(set) + ", " + L(layout1) + ")"}));
  EXPECT_EQ(CheckLineTexts(), NoCheckLine());
}

// Null while no layout is current still asks for the first presenting layout: it is not taken for
// "the layout already current", which would answer S_OK and leave the set without one.
TEST_F(AnnotationSetSessionTest, NullWithNoCurrentLayoutMakesTheFirstPresentingLayoutCurrent) {
  QorBaseUnknown_var layout1 = NewLayout();
  QorBaseUnknown_var layout2 = NewLayout();
  Present(layout1, set);
  Present(layout2, set);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var()), S_OK);
  ASSERT_TRUE(session->GetCurrentLayout());
  EXPECT_EQ(session->GetCurrentLayout()->GetImpl(), layout1.Get());
  EXPECT_EQ(Notifications(),
            (std::vector<std::string>{"QorDbiModifyCurrentLayout(" + L(set) + ", " + L(layout1) + ")"}));
  // The layout already current, named, changes nothing.
  ClearTraces();
  ClearNotifications();
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout1)), S_OK);
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(AnnotationSetSessionTest, AnAnnotationSetPresentedByNoLayoutHasNoCurrentLayout) {
  QorBaseUnknown_var layout = NewLayout();
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var()), E_FAIL);
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout)), E_FAIL);
  EXPECT_FALSE(session->GetCurrentLayout());
  EXPECT_TRUE(Dispatched().empty());
  EXPECT_EQ(CheckLineTexts(), NoCheckLine());
}

// A layout that presented the set and presents it no more cannot give way to "the first one".
TEST_F(AnnotationSetSessionTest, NullOnASetNoLongerPresentedIsRefused) {
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout)), S_OK);
  // The presentation is dropped: the session still names the layout, which presents nothing now.
  for (const QorBaseUnknown_var& component : Session().Components())
    if (QorIVynCoreAnnotatedVynLayoutCnt_var(component)) Session().Delete(component);
  QorOMRecorder::Clear();
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var()), E_FAIL);
  EXPECT_EQ(session->GetCurrentLayout()->GetImpl(), layout.Get());
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(AnnotationSetSessionTest, AFailedPresentationQueryIsUnexpectedAndChangesNothing) {
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.FailAlways();
  ClearTraces();
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout)), E_UNEXPECTED);
  QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.Reset();
  EXPECT_FALSE(session->GetCurrentLayout());
  EXPECT_GE(CheckLines(kBoolFalse), 1);
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(AnnotationSetSessionTest, DisplayModesNotifyAtEveryCallEvenWithTheSameValue) {
  QorIVynAnnotationSetSession_var session = SessionOf(set);
  EXPECT_EQ(session->SetVisuMode(1), S_OK);
  EXPECT_EQ(session->SetVisuMode(3), S_OK);
  EXPECT_EQ(session->SetGhostMode(0), S_OK);
  EXPECT_EQ(session->SetGhostMode(0), S_OK);
  EXPECT_EQ(session->GetVisuMode(), 3);
  EXPECT_EQ(session->GetGhostMode(), 0);
  EXPECT_EQ(Dispatched(),
            (std::vector<std::string>{Dispatch("QorDbiModifyVisuMode"), Dispatch("QorDbiModifyVisuMode"),
                                      Dispatch("QorDbiModifyGhostMode"), Dispatch("QorDbiModifyGhostMode")}));
  ASSERT_EQ(Notifications().size(), 4u);
  EXPECT_EQ(Notifications()[1], "QorDbiModifyVisuMode(" + L(set) + ", 3)");
}

TEST_F(AnnotationSetSessionTest, ASetThatCannotListItsViewsOrLayoutsIsUnexpected) {
  QorBaseUnknown_var layout = NewLayout();
  VynKit::Doubles refusals;
  refusals.Refuse("PCCMemVYNAnnotationSet", IID_QorIVynAnnotationSet);
  refusals.Refuse("PCCMemVYNAnnotationSet", IID_QorIVynPresentedComponent);
  QorBaseUnknown_var withoutViews = NewAnnotationSet();
  QorIVynAnnotationSetSession_var session = SessionOf(withoutViews);
  ASSERT_TRUE(session);
  ClearTraces();
  EXPECT_EQ(session->SetCurrentCapture(QorIVynCapture_var(capture1)), E_UNEXPECTED);
  EXPECT_EQ(session->SetCurrentMBDView(QorIMBDView_var(mbdView1)), E_UNEXPECTED);
  EXPECT_EQ(session->SetSecondCurrentMBDView(QorIMBDView_var(mbdView1)), E_UNEXPECTED);
  EXPECT_EQ(session->SetCurrentLayout(QorIVynLayout_var(layout)), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 4);
  EXPECT_FALSE(session->GetCurrentCapture());
  EXPECT_TRUE(Dispatched().empty());
}

}  // namespace
