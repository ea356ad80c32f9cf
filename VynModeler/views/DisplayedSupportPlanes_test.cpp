// The support planes a capture displays: kept by its core view feature; admitted by the capture when
// they lie on its views (sheet-metal planes matching the capture, most view types showing at most one
// plane of a view), and announced to the capture, to the fathers of its instances and to their 3D
// backgrounds.
#include "frame/QorVynSettings.h"

#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZebSupportPlaneManager.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "QorCoreComponent.h"
#include "QorCoreDisplayedSupportPlanes.h"
#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorFeatObject.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorZebSupportPlanes.h"
#include "QorZebVisuEventsToolbox.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

// Names an object by the recorder's own label, so expected texts built here match the recorded
// ones character for character.
std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

// Deliver is a plain function without state of its own, so what it receives goes into this one
// static list. The list outlives each test, which is why SetUp, Plane and Add empty it.
std::vector<std::string>& Deliveries() {
  static std::vector<std::string> deliveries;
  return deliveries;
}
// Writes a delivery as "receiver: Class(arguments)". The tests compare these texts whole, so a
// change of the format here breaks the expected strings below.
void Deliver(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  Deliveries().push_back(L(iReceiver) + ": " + iNotification.IsA() + "(" + iNotification.Describe() + ")");
}

constexpr const char* kConnect = "VYN_VIEW_CONNECT_QMV";
constexpr const char* kNewVisu = "VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV";

// Records what displaying a plane sets off in two places: QorOMRecorder holds the notifications
// and undo events in order, Deliveries() holds who received which notification with its arguments.
// The helpers clear both, so that a test reads the effect of its last Add alone.
class PlaneDisplayTest : public VynSessionTest {
 public:
  void SetUp() override {
    VynSessionTest::SetUp();
    // Both settings are unset first, so a test that chooses no value does not depend on the
    // environment the tests are run in.
    m_connect.emplace(kConnect, nullptr);
    m_newVisu.emplace(kNewVisu, nullptr);
    Deliveries().clear();
    QorZebVisuEventsToolbox::SetDelivery(&Deliver);
  }
  void TearDown() override {
    // The hook goes before the settings and the session, so nothing the rest of the teardown sends
    // can reach the list.
    QorZebVisuEventsToolbox::SetDelivery(nullptr);
    m_newVisu.reset();
    m_connect.reset();
    VynSessionTest::TearDown();
  }

  // The settings keep the first value they read, so changing the environment has no effect until
  // they are reset. The value must not be null, as setenv needs a string; for an unset setting the
  // tests rely on SetUp.
  static void Set(const char* iName, const char* iValue) {
    setenv(iName, iValue, 1);
    QorVynSettings::ResetForTests();
  }
  /// A capture showing new MBD views (each instantiated in it), with the view type of a code.
  static QorBaseUnknown_var Capture(int iViewType, std::vector<QorBaseUnknown_var>& oViews, int iViewCount = 2) {
    // Appends to oViews without clearing it, so a test that wants views[0] to belong to this
    // capture passes a new vector. With the default count, views[0] and views[1] are two different
    // MBD views of the capture.
    QorBaseUnknown_var capture = NewView("VYNCapture");
    // The code is written straight into the core view feature, so codes that SetViewType would
    // refuse, such as 15, can be used too. The V_ViewType attribute stays unwritten, and then the
    // core feature's code is what the capture answers.
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->viewType = iViewType;
    for (int i = 0; i < iViewCount; ++i) {
      oViews.push_back(NewView("MBDView"));
      NewViewInstance(oViews.back(), capture);
    }
    return capture;
  }
  /// A new support plane of an MBD view, as its component (what its adding announced is cleared).
  static QorBaseUnknown_var Plane(QorBaseUnknown* iMBDView) {
    // The component is returned rather than the interface, because Displayed gives implementation
    // pointers and the tests compare the two for identity. A plane that could not be added gives
    // null.
    QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(iMBDView)->AddSupportPlane(nullptr);
    QorOMRecorder::Clear();
    Deliveries().clear();
    return plane ? QorBaseUnknown_var(plane->GetImpl()) : QorBaseUnknown_var();
  }
  // Goes through the core view feature of the MBD view, as a kind has to be given. Unlike Plane it
  // clears no records; Add does so before the plane is displayed.
  static QorBaseUnknown_var SheetMetalPlane(QorBaseUnknown* iMBDView, int iKind) {
    QorIZebSupportPlane_var plane =
        QorZebSupportPlanes::AddSheetMetalSupportPlane(QorCoreTestHooks::CoreViewFeatureOf(iMBDView), iKind);
    return plane ? QorBaseUnknown_var(plane->GetImpl()) : QorBaseUnknown_var();
  }
  // Asks through the capture's own interface, not the core feature's, so the answer also shows
  // that the capture reaches the right set.
  static std::vector<QorBaseUnknown*> Displayed(QorBaseUnknown* iCapture) {
    return ImplsOf(QorIVynDisplayedSupportPlaneSet_var(iCapture)->ListDisplayedSupportPlanes());
  }
  // Clearing comes before the call, so Announced() and Deliveries() describe this addition alone.
  // After two calls in a row, the records of the first are gone.
  static HRESULT Add(QorBaseUnknown* iCapture, const QorBaseUnknown_var& iPlane) {
    QorOMRecorder::Clear();
    Deliveries().clear();
    return QorIVynDisplayedSupportPlaneSet_var(iCapture)->AddDisplayedSupportPlane(iPlane);
  }
  /// The notifications and undo events recorded, in their order.
  static std::vector<std::string> Announced() {
    // Other kinds of events, such as traces, are dropped, so the expected lists need to name only
    // what the addition announces.
    std::vector<std::string> announced;
    for (const QorOMEvent& event : QorOMRecorder::Events())
      if (event.kind == "notify" || event.kind == "undo") announced.push_back(event.ToString());
    return announced;
  }
  // Must give the same text as ToString() of a recorded event, since the tests compare whole lists
  // of such texts.
  static std::string Notify(QorBaseUnknown* iTarget, const char* iClass) {
    return "notify DispatchNotification(" + L(iTarget) + ", " + iClass + ")";
  }
  static std::string Undo(QorBaseUnknown* iTarget) { return "undo DispatchZebModificationEvent(" + L(iTarget) + ")"; }

 private:
  // Optional, so that the settings are changed in SetUp and given back in TearDown while the
  // session still exists, and not at the construction and destruction of the fixture.
  std::optional<VynScopedSetting> m_connect, m_newVisu;  // unset for the test, restored after it
};

}  // namespace

TEST_F(PlaneDisplayTest, APlaneOfOneOfTheCapturesViewsIsDisplayedOnce) {
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynFrontView, views);
  QorBaseUnknown_var plane = Plane(views[0]);
  EXPECT_EQ(Add(capture, plane), S_OK);
  EXPECT_EQ(Displayed(capture), (std::vector<QorBaseUnknown*>{plane.Get()}));
  // The set is the core view feature's.
  QorIVynDisplayedSupportPlaneSet_var core(QorCoreTestHooks::CoreViewFeatureOf(capture));
  EXPECT_EQ(ImplsOf(core->ListDisplayedSupportPlanes()), Displayed(capture));
  // Displayed already, through any of its interfaces: nothing more happens.
  EXPECT_EQ(Add(capture, QorBaseUnknown_var(QorIZebSupportPlane_var(plane))), S_OK);
  // Add emptied the records just before, so this speaks of the second addition alone. The repeat
  // answers S_OK like the first; the missing announcements and the unchanged size are what tell
  // them apart.
  EXPECT_TRUE(Announced().empty());
  EXPECT_EQ(Displayed(capture).size(), 1u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, APlaneOnNoneOfTheCapturesViewsIsRefusedBeforeAnythingChanges) {
  std::vector<QorBaseUnknown_var> views;
  // Isometric captures admit several planes of one view, so the limit per view cannot be the cause
  // of the refusal.
  QorBaseUnknown_var capture = Capture(VynIsometricView, views);
  QorBaseUnknown_var elsewhere = Plane(NewView("MBDView"));
  // Gives the capture a father that could be told, so the empty list of announcements below means
  // that the refusal came first.
  NewViewInstance(capture, NewSheet());
  EXPECT_EQ(Add(capture, elsewhere), E_FAIL);
  EXPECT_TRUE(Displayed(capture).empty());
  EXPECT_TRUE(Announced().empty());
  // A refusal is an ordinary answer, E_FAIL without a line in the log. Failures to find something
  // out give E_UNEXPECTED and a check line instead.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, MostViewTypesShowAtMostOnePlaneOfAView) {
  // Codes 13 and 14 are left out. Code 15 is tried although the view-type table has no text for
  // it, which works because Capture hands the code directly to the core feature.
  struct Case {
    int viewType;
    bool severalPerView;
  } const cases[] = {{1, false}, {2, false}, {3, false}, {4, false},  {5, false},  {6, false},
                     {7, false}, {8, true},  {9, true},  {10, false}, {11, true},  {12, false},
                     {15, true}, {16, true}, {17, true}, {18, true},  {19, false}, {20, false}};
  for (const Case& c : cases) {
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(c.viewType, views);
    // The first two planes share a view and the third lies on the other one. For type 1 the
    // answers are S_OK, E_FAIL, S_OK and two planes are displayed; for type 8 all three are
    // admitted.
    QorBaseUnknown_var first = Plane(views[0]), second = Plane(views[0]), ofOtherView = Plane(views[1]);
    EXPECT_EQ(Add(capture, first), S_OK) << c.viewType;
    EXPECT_EQ(Add(capture, second), c.severalPerView ? S_OK : E_FAIL) << c.viewType;
    // The limit counts planes per view, not per capture: this one is admitted after the second was
    // refused.
    EXPECT_EQ(Add(capture, ofOtherView), S_OK) << c.viewType << ": another view";
    EXPECT_EQ(Displayed(capture).size(), c.severalPerView ? 3u : 2u) << c.viewType;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, SheetMetalPlanesMustMatchTheCapture) {
  // Kind 0 needs the flag set, kind 1 needs it clear, and kind 2 goes with both values.
  struct Case {
    int kind;
    bool flag;  // the capture's operation-4 flag
    HRESULT expected;
  } const cases[] = {{0, false, E_FAIL}, {0, true, S_OK}, {1, true, E_FAIL},
                     {1, false, S_OK},   {2, true, S_OK}, {2, false, S_OK}};
  for (const Case& c : cases) {
    std::vector<QorBaseUnknown_var> views;
    // One view and one plane on an isometric capture keep the other two rules out of play, so the
    // kind and the flag alone decide.
    QorBaseUnknown_var capture = Capture(VynIsometricView, views, 1);
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->productDisplay = c.flag;
    QorBaseUnknown_var plane = SheetMetalPlane(views[0], c.kind);
    EXPECT_EQ(Add(capture, plane), c.expected) << "kind " << c.kind << ", flag " << c.flag;
    EXPECT_EQ(Displayed(capture).size(), c.expected == S_OK ? 1u : 0u);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // An unreadable kind is a check.
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynIsometricView, views, 1);
  // Kind 2 would be admitted whatever the flag, so the failure below can come only from reading
  // the kind.
  QorBaseUnknown_var plane = SheetMetalPlane(views[0], 2);
  QorZebSupportPlaneTestSwitches::GetPlaneKind.FailAlways();
  EXPECT_EQ(Add(capture, plane), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_TRUE(Displayed(capture).empty());
}

TEST_F(PlaneDisplayTest, WithTheSettingUnsetOnlyUndoEventsAreSent) {
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynFrontView, views);
  QorBaseUnknown_var s1 = NewSheet(), s2 = NewSheet();
  QorBaseUnknown_var i1 = NewViewInstance(capture, s1), i2 = NewViewInstance(capture, s2);
  QorBaseUnknown_var plane = Plane(views[0]);
  EXPECT_EQ(Add(capture, plane), S_OK);
  // One event for the capture, then two for each father in the order of the instances. The two
  // belong to the two steps a father goes through, the new child and the displayed plane; their
  // undo events are sent even when the notifications are not.
  EXPECT_EQ(Announced(), (std::vector<std::string>{Undo(capture), Undo(s1), Undo(s1), Undo(s2), Undo(s2)}));
  EXPECT_TRUE(Deliveries().empty());
}

TEST_F(PlaneDisplayTest, WithTheSettingOnTheCaptureAndEachFatherAreTold) {
  // Both values turn the setting on, the negative one included.
  for (const char* value : {"1", "-1"}) {
    Set(kConnect, value);
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    // Fathers of two kinds, a sheet and an annotation set, show that both are told in the same
    // way.
    QorBaseUnknown_var s1 = NewSheet(), set = NewAnnotationSet();
    QorBaseUnknown_var i1 = NewViewInstance(capture, s1), i2 = NewViewInstance(capture, set);
    QorBaseUnknown_var plane = Plane(views[0]);
    EXPECT_EQ(Add(capture, plane), S_OK);
    const char* added = "QorDbiModifyAddDisplayedSupportPlane";
    // Each notification is followed by the undo event of the same target. The capture has one such
    // pair and each father two, the child before the plane, which makes 2 + 4 + 4 = 10 events.
    EXPECT_EQ(Announced(),
              (std::vector<std::string>{Notify(capture, added), Undo(capture), Notify(s1, "QorDbiModifyAddChild"),
                                        Undo(s1), Notify(s1, added), Undo(s1), Notify(set, "QorDbiModifyAddChild"),
                                        Undo(set), Notify(set, added), Undo(set)}))
        << value;
    const std::string c = L(capture), p = L(plane);
    // One delivery for each of the five notifications. The child message names the father itself
    // with the plane, while the plane message names the capture even when a father receives it.
    EXPECT_EQ(Deliveries(),
              (std::vector<std::string>{c + ": QorDbiModifyAddDisplayedSupportPlane(" + c + ", " + p + ")",
                                        L(s1) + ": QorDbiModifyAddChild(" + L(s1) + ", " + p + ")",
                                        L(s1) + ": QorDbiModifyAddDisplayedSupportPlane(" + c + ", " + p + ")",
                                        L(set) + ": QorDbiModifyAddChild(" + L(set) + ", " + p + ")",
                                        L(set) + ": QorDbiModifyAddDisplayedSupportPlane(" + c + ", " + p + ")"}))
        << value;
  }
}

TEST_F(PlaneDisplayTest, AnInstanceWithABackgroundHasItToldWhateverTheSetting) {
  Set(kNewVisu, "0");  // capture instances then give their background when asked with the flag 0
  // The unset case has to come first, because the setting stays on once the second round has set
  // it. The cast gives both list elements one type, without which the loop's list would not
  // compile.
  for (const char* connect : {static_cast<const char*>(nullptr), "1"}) {
    if (connect) Set(kConnect, connect);
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    QorBaseUnknown_var sheet = NewSheet();
    QorBaseUnknown_var instance = NewViewInstance(capture, sheet);
    QorBaseUnknown_var product = NewProduct();
    PositionOnProduct(capture, product);  // a capture positioned on a product has a background
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(instance);
    ASSERT_TRUE(context);
    // Fetched before Plane clears the records, so events from obtaining the background cannot be
    // counted among those of the addition.
    QorBaseUnknown_var background = context->GetVisuBackground(0);
    ASSERT_TRUE(background);
    QorBaseUnknown_var plane = Plane(views[0]);
    EXPECT_EQ(Add(capture, plane), S_OK);
    const std::vector<std::string> announced = Announced();
    ASSERT_GE(announced.size(), 2u);
    // The background comes after the capture and the father, and it gets its notification in both
    // rounds, also when the setting is unset and the others get undo events alone.
    EXPECT_EQ(std::vector<std::string>(announced.end() - 2, announced.end()),
              (std::vector<std::string>{Notify(background, "QorDbiModifyAddChild"), Undo(background)}));
    EXPECT_EQ(Deliveries().back(), L(background) + ": QorDbiModifyAddChild(" + L(background) + ", " + L(plane) + ")");
    // With the setting unset: one event for the capture, two for the sheet, two for the
    // background, so 5. With it on, the capture has two and the sheet four, so 2 + 4 + 2 = 8.
    EXPECT_EQ(announced.size(), connect ? 8u : 5u);
    EXPECT_EQ(context->DeactivateVisuBackground(), S_OK);  // the background lets its view go
  }
}

TEST_F(PlaneDisplayTest, RemovalAndTheFourthOperationAreTheCoreSets) {
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynFrontView, views);
  NewViewInstance(capture, NewSheet());
  // With a father in place and the setting on, an announced removal would show up; the empty
  // records below therefore mean that removing a plane tells nobody.
  Set(kConnect, "1");
  // A front view shows one plane of a view, so the two planes must come from different views to be
  // displayed together.
  QorBaseUnknown_var p1 = Plane(views[0]), p2 = Plane(views[1]);
  Add(capture, p1);
  Add(capture, p2);
  // Removal does not pass through Add, so the records of the two additions are cleared by hand.
  QorOMRecorder::Clear();
  Deliveries().clear();
  QorIVynDisplayedSupportPlaneSet_var set(capture);
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p1), S_OK);
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p1), S_FALSE);
  EXPECT_EQ(Displayed(capture), (std::vector<QorBaseUnknown*>{p2.Get()}));
  // The core set's E_FAIL comes back unchanged, and the plane stays displayed because the set did
  // not let it go.
  QorCoreSupportPlaneTestSwitches::RemoveDisplayedSupportPlane.FailNext();
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p2), E_FAIL);
  EXPECT_TRUE(Announced().empty());
  EXPECT_TRUE(Deliveries().empty());
  // A plane no longer displayed may be displayed again: the other plane of its view is gone.
  EXPECT_EQ(Add(capture, p1), S_OK);
  EXPECT_EQ(set->SynchronizeDisplayedSupportPlanes(), S_OK);
  QorCoreSupportPlaneTestSwitches::SynchronizeDisplayedSupportPlanes.FailNext();
  EXPECT_EQ(set->SynchronizeDisplayedSupportPlanes(), E_FAIL);
  // The failed call counts as well: both requests reached the core set.
  EXPECT_EQ(QorCoreSupportPlaneTestSwitches::SynchronizeDisplayedSupportPlanes.Calls(), 2);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, TheCoreSetsOtherAnswersArePassedOnWithoutAnnouncement) {
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynFrontView, views);
  NewViewInstance(capture, NewSheet());
  QorBaseUnknown_var plane = Plane(views[0]);
  // The plane passes the capture's own rules and the core set then declines it. Its E_FAIL is
  // returned as it is, without a check line, and the announcements are skipped because nothing was
  // added.
  QorCoreSupportPlaneTestSwitches::AddDisplayedSupportPlane.FailNext();
  EXPECT_EQ(Add(capture, plane), E_FAIL);
  EXPECT_TRUE(Announced().empty());
  EXPECT_TRUE(Displayed(capture).empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, WithoutCoreSetEveryOperationIsACheck) {
  // Without the feature each operation logs two lines, one for the feature and one for the set
  // that cannot be had from it. With a feature that lacks the set, the second line alone remains.
  struct Case {
    const char* name;
    void (*breakIt)(QorBaseUnknown* iCapture);
    int linesPerOperation;
  } const cases[] = {
      {"no core view feature", [](QorBaseUnknown* c) { QorCoreTestHooks::RemoveCoreViewFeature(c); }, 2},
      {"a core view feature without set",
       [](QorBaseUnknown* c) {
         QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(c))->Withhold(IID_QorIVynDisplayedSupportPlaneSet);
       },
       1},
  };
  for (const Case& c : cases) {
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    QorBaseUnknown_var plane = Plane(views[0]);
    // Broken after the capture is built, since Capture writes the view type into the core view
    // feature.
    c.breakIt(capture);
    QorOMLog::Clear();
    QorIVynDisplayedSupportPlaneSet_var set(capture);
    EXPECT_EQ(Add(capture, plane), E_UNEXPECTED) << c.name;
    // The list comes back empty rather than null, so a caller can ask its size even after a
    // failure.
    EXPECT_EQ(set->ListDisplayedSupportPlanes().Size(), 0) << c.name;
    EXPECT_EQ(set->RemoveDisplayedSupportPlane(plane), E_UNEXPECTED) << c.name;
    EXPECT_EQ(set->SynchronizeDisplayedSupportPlanes(), E_UNEXPECTED) << c.name;
    // Four operations were called, so 8 lines are expected without the feature and 4 with a
    // feature that has no set.
    EXPECT_EQ(CheckLines(kNullHandler), 4 * c.linesPerOperation) << c.name;
    EXPECT_TRUE(Announced().empty()) << c.name;
  }
}

TEST_F(PlaneDisplayTest, TheCoreViewFeatureIsFoundAgainOnceItIsGone) {
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynFrontView, views);
  QorBaseUnknown_var plane = Plane(views[0]);
  EXPECT_EQ(Add(capture, plane), S_OK);
  QorCoreTestHooks::ReplaceCoreViewFeature(capture);
  // The new core view feature keeps a set of its own.
  EXPECT_TRUE(Displayed(capture).empty());
  // The plane is new to this set even though the earlier one held it. S_OK would also be the
  // answer for a repeat, so the list on the next line is the real proof.
  EXPECT_EQ(Add(capture, plane), S_OK);
  EXPECT_EQ(Displayed(capture), (std::vector<QorBaseUnknown*>{plane.Get()}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlaneDisplayTest, WhatCannotBeCheckedIsACheckBeforeAnythingChanges) {
  // Each function both brings about its condition and returns the plane to add, so it runs after
  // the capture exists and before the log is cleared.
  struct Case {
    const char* name;
    QorBaseUnknown_var (*plane)(std::vector<QorBaseUnknown_var>& views, QorBaseUnknown* capture);
    const char* fragment;
  } const cases[] = {
      {"not a support plane", [](std::vector<QorBaseUnknown_var>&, QorBaseUnknown*) { return NewView(); },
       kNullHandler},
      {"a view of the capture that manages no planes",
       [](std::vector<QorBaseUnknown_var>& v, QorBaseUnknown* c) {
         // The plane lies on the capture's first view, yet the addition fails: one view that
         // cannot be asked for its planes is enough, even when it was instantiated last.
         NewViewInstance(NewView(), c);
         return Plane(v[0]);
       },
       kNullHandler},
      {"planes that cannot be listed",
       [](std::vector<QorBaseUnknown_var>& v, QorBaseUnknown*) {
         // The plane is made before listing is switched to failing, so that the failure meets the
         // capture's check and not the preparation.
         QorBaseUnknown_var plane = Plane(v[0]);
         QorZebSupportPlaneTestSwitches::ListSupportPlanes.FailAlways();
         return plane;
       },
       kBoolFalse},
  };
  for (const Case& c : cases) {
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    QorBaseUnknown_var plane = c.plane(views, capture);
    QorOMLog::Clear();
    EXPECT_EQ(Add(capture, plane), E_UNEXPECTED) << c.name;
    // FailAlways lasts until it is reset, and would otherwise reach into what follows.
    QorZebSupportPlaneTestSwitches::ListSupportPlanes.Reset();
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    EXPECT_TRUE(Displayed(capture).empty()) << c.name;
    EXPECT_TRUE(Announced().empty()) << c.name;
  }
}

TEST_F(PlaneDisplayTest, ACaptureThatTellsNoViewTypeOrFlagIsACheck) {
  // Without its capture interface: the view type cannot be read.
  {
    // Held in a variable so that the refusal lasts for the block and ends with it; the second half
    // needs a capture that has the interface.
    auto noCapture = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynCapture);
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    QorBaseUnknown_var plane = Plane(views[0]);
    EXPECT_EQ(Add(capture, plane), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    EXPECT_TRUE(Displayed(capture).empty());
  }
  // The flag of a sheet-metal plane's capture cannot be read.
  QorOMLog::Clear();
  std::vector<QorBaseUnknown_var> views;
  QorBaseUnknown_var capture = Capture(VynIsometricView, views, 1);
  // Kind 2 matches both flag values, but the flag is read all the same, so its failure stops the
  // addition.
  QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->SetResult("GetProductDisplay", E_FAIL);
  EXPECT_EQ(Add(capture, SheetMetalPlane(views[0], 2)), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_TRUE(Displayed(capture).empty());
}

TEST_F(PlaneDisplayTest, AFailureAfterTheAdditionLeavesThePlaneDisplayed) {
  // The instances cannot be listed.
  {
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    NewViewInstance(capture, NewSheet());
    QorBaseUnknown_var plane = Plane(views[0]);
    QorPLMTestSwitches::ListInstances.FailAlways();
    // E_UNEXPECTED does not mean that the plane was refused: the core set has it already, and it
    // is not taken back. The capture's undo event precedes the listing of the instances, so it is
    // the one event recorded.
    EXPECT_EQ(Add(capture, plane), E_UNEXPECTED);
    QorPLMTestSwitches::ListInstances.Reset();
    EXPECT_EQ(Displayed(capture), (std::vector<QorBaseUnknown*>{plane.Get()}));
    EXPECT_EQ(Announced(), (std::vector<std::string>{Undo(capture)}));
    EXPECT_EQ(CheckLines(kBoolFalse), 1);
  }
  // An instance without father, after one on a sheet.
  QorOMLog::Clear();
  {
    std::vector<QorBaseUnknown_var> views;
    QorBaseUnknown_var capture = Capture(VynFrontView, views);
    QorBaseUnknown_var sheet = NewSheet();
    NewViewInstance(capture, sheet);
    // Made directly in the session with a null father, after the instance on the sheet, so that
    // the walk over the instances has finished one father before it breaks off.
    QorBaseUnknown_var fatherless =
        QorPLMSession::Current()->CreateInstance("PCCMemVYNCaptureInstance", capture, nullptr);
    QorBaseUnknown_var plane = Plane(views[0]);
    EXPECT_EQ(Add(capture, plane), E_UNEXPECTED);
    EXPECT_EQ(Displayed(capture), (std::vector<QorBaseUnknown*>{plane.Get()}));
    // The sheet keeps both of its events; the failure at the second instance undoes nothing sent
    // before it.
    EXPECT_EQ(Announced(), (std::vector<std::string>{Undo(capture), Undo(sheet), Undo(sheet)}));
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
}
