// The support planes of MBD views: kept by the view's root feature, announced by the view when one
// is added, and the objects of the view's annotation set that lie on a plane.
#include "frame/QorVynSettings.h"

#include "QorIPLMNavReference.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"

#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorFeatObject.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorZebModifications.h"
#include "QorZebSupportPlanes.h"
#include "QorZebVisuEventsToolbox.h"

#include "VynActivationDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// What the visualisation receives: "<receiver>: <class>(<described objects>)".
std::vector<std::string>& Deliveries() {
  static std::vector<std::string> deliveries;
  return deliveries;
}
void Deliver(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  Deliveries().push_back(L(iReceiver) + ": " + iNotification.IsA() + "(" + iNotification.Describe() + ")");
}

class PlanesTest : public VynSessionTest {
 public:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_setting.emplace(kSetting, nullptr);
    Deliveries().clear();
    QorZebVisuEventsToolbox::SetDelivery(&Deliver);
  }
  void TearDown() override {
    QorZebVisuEventsToolbox::SetDelivery(nullptr);
    m_setting.reset();
    VynSessionTest::TearDown();
  }

  static void SetSetting(const char* iValue) {
    setenv(kSetting, iValue, 1);
    QorVynSettings::ResetForTests();
  }
  static QorBaseUnknown_var RootOf(QorBaseUnknown* iMBDView) { return QorCoreTestHooks::CoreViewFeatureOf(iMBDView); }
  static std::vector<QorBaseUnknown*> PlanesOf(QorBaseUnknown* iManager) {
    QorListValQorBaseUnknown_var planes;
    EXPECT_EQ(QorIZebSupportPlaneManager_var(iManager)->ListSupportPlanes(planes), S_OK);
    return ImplsOf(planes);
  }
  /// Adds a plane to the MBD view and answers what was announced (notifications, then undo events).
  static QorIZebSupportPlane_var Add(QorBaseUnknown* iMBDView, std::vector<std::string>& oNotified,
                                     std::vector<std::string>& oUndone) {
    QorOMRecorder::Clear();
    Deliveries().clear();
    QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(iMBDView)->AddSupportPlane(nullptr);
    oNotified = Deliveries();
    oUndone = QorOMRecorder::Texts("undo");
    return plane;
  }

  static constexpr const char* kSetting = "VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV";

 private:
  std::optional<VynScopedSetting> m_setting;  // unset for the test, restored after it
};

}  // namespace

TEST_F(PlanesTest, ByDefaultTheViewAnnouncesItsNewPlaneToItself) {
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var instance = NewViewInstance(mbd, set);
  std::vector<std::string> notified, undone;
  QorIZebSupportPlane_var plane = Add(mbd, notified, undone);
  ASSERT_TRUE(plane);
  EXPECT_EQ(notified, (std::vector<std::string>{L(mbd) + ": QorDbiModifyAddChild(" + L(mbd) + ", " + L(plane) + ")"}));
  EXPECT_EQ(undone, (std::vector<std::string>{"DispatchZebModificationEvent(" + L(mbd) + ")"}));
  // The plane is the root feature's: both list it.
  EXPECT_EQ(PlanesOf(mbd), (std::vector<QorBaseUnknown*>{plane->GetImpl()}));
  EXPECT_EQ(PlanesOf(RootOf(mbd)), (std::vector<QorBaseUnknown*>{plane->GetImpl()}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlanesTest, AnyNonZeroSettingTakesTheNewerPath) {
  for (const char* value : {"1", "2", "-1", "text"}) {
    SetSetting(value);
    QorBaseUnknown_var mbd = NewView("MBDView");
    std::vector<std::string> notified, undone;
    QorIZebSupportPlane_var plane = Add(mbd, notified, undone);
    const bool newer = std::atoi(value) != 0;
    EXPECT_EQ(notified.size(), newer ? 1u : 0u) << value;
    EXPECT_EQ(undone.size(), 1u) << value;
  }
}

TEST_F(PlanesTest, TheOlderPathTellsTheFathersThatAreNoCaptures) {
  SetSetting("0");
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var inSet = NewViewInstance(mbd, set);
  QorBaseUnknown_var inCapture = NewViewInstance(mbd, capture);
  std::vector<std::string> notified, undone;
  QorIZebSupportPlane_var plane = Add(mbd, notified, undone);
  ASSERT_TRUE(plane);
  EXPECT_EQ(notified, (std::vector<std::string>{L(set) + ": QorDbiModifyAddChild(" + L(set) + ", " + L(plane) + ")"}));
  EXPECT_EQ(undone, (std::vector<std::string>{"DispatchZebModificationEvent(" + L(mbd) + ")"}));
  // Without instances: only the undo event.
  QorBaseUnknown_var alone = NewView("MBDView");
  plane = Add(alone, notified, undone);
  ASSERT_TRUE(plane);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(undone, (std::vector<std::string>{"DispatchZebModificationEvent(" + L(alone) + ")"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlanesTest, TheSettingIsReadOnceAtTheFirstAddition) {
  SetSetting("0");
  QorBaseUnknown_var mbd = NewView("MBDView");
  std::vector<std::string> notified, undone;
  Add(mbd, notified, undone);
  EXPECT_TRUE(notified.empty());
  setenv(kSetting, "1", 1);  // not read again
  Add(mbd, notified, undone);
  EXPECT_TRUE(notified.empty());
}

TEST_F(PlanesTest, OnTheOlderPathAViewWithoutNavigationMakesThePlaneButAnswersNone) {
  SetSetting("0");
  auto noNavigation = VynKit::Refusal("PCCMemMBDView", IID_QorIPLMNavReference);
  QorBaseUnknown_var mbd = NewView("MBDView");
  std::vector<std::string> notified, undone;
  EXPECT_FALSE(Add(mbd, notified, undone));
  EXPECT_TRUE(notified.empty());
  EXPECT_TRUE(undone.empty());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(PlanesOf(RootOf(mbd)).size(), 1u) << "nothing is rolled back";
}

TEST_F(PlanesTest, OnTheOlderPathAFatherlessInstanceStopsTheAnnouncement) {
  SetSetting("0");
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var fatherless = Session().CreateInstance("PCCMemMBDViewInstance", mbd, nullptr);
  QorBaseUnknown_var inSet = NewViewInstance(mbd, set);
  std::vector<std::string> notified, undone;
  EXPECT_FALSE(Add(mbd, notified, undone));
  EXPECT_TRUE(notified.empty());
  EXPECT_TRUE(undone.empty());
  EXPECT_GE(CheckLines(kNullHandler), 1);
}

TEST_F(PlanesTest, TheOtherOperationsAreTheRootFeaturesAndAnnounceNothing) {
  QorBaseUnknown_var mbd = NewView("MBDView");
  std::vector<std::string> notified, undone;
  QorIZebSupportPlane_var p1 = Add(mbd, notified, undone), p2 = Add(mbd, notified, undone);
  QorOMRecorder::Clear();
  Deliveries().clear();
  QorIZebSupportPlaneManager_var manager(mbd);
  EXPECT_EQ(manager->SetCurrentSupportPlane(QorBaseUnknown_var(p2)), S_OK);
  EXPECT_EQ(QorZebSupportPlanes::CurrentSupportPlaneOf(RootOf(mbd)).Get(), p2->GetImpl());
  EXPECT_EQ(manager->RemoveSupportPlane(QorBaseUnknown_var(p1)), S_OK);
  EXPECT_EQ(manager->RemoveSupportPlane(QorBaseUnknown_var(p1)), S_FALSE);
  EXPECT_EQ(PlanesOf(mbd), (std::vector<QorBaseUnknown*>{p2->GetImpl()}));
  // The root's failure comes back as it is.
  QorZebSupportPlaneTestSwitches::ListSupportPlanes.FailAlways();
  QorListValQorBaseUnknown_var planes;
  EXPECT_EQ(manager->ListSupportPlanes(planes), E_FAIL);
  QorZebSupportPlaneTestSwitches::ListSupportPlanes.Reset();
  EXPECT_TRUE(Deliveries().empty());
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlanesTest, AViewWithoutRootManagerIsACheckInEveryOperation) {
  struct Case {
    const char* name;
    void (*breakIt)(QorBaseUnknown* iMBDView);
  } const cases[] = {
      {"no root feature", [](QorBaseUnknown* v) { QorCoreTestHooks::SetAuthView(v, nullptr); }},
      {"a root that manages no planes",
       [](QorBaseUnknown* v) { QorFeatObject::Of(RootOf(v))->Withhold(IID_QorIZebSupportPlaneManager); }},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var mbd = NewView("MBDView");
    c.breakIt(mbd);
    QorIZebSupportPlaneManager_var manager(mbd);
    QorOMLog::Clear();
    std::vector<std::string> notified, undone;
    EXPECT_FALSE(Add(mbd, notified, undone)) << c.name;
    QorListValQorBaseUnknown_var planes;
    EXPECT_EQ(manager->ListSupportPlanes(planes), E_UNEXPECTED) << c.name;
    EXPECT_EQ(manager->RemoveSupportPlane(nullptr), E_UNEXPECTED) << c.name;
    EXPECT_EQ(manager->SetCurrentSupportPlane(nullptr), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), 4) << c.name;
    EXPECT_TRUE(notified.empty() && undone.empty()) << c.name;
  }
  // The root makes no plane.
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorZebSupportPlaneTestSwitches::AddSupportPlane.FailAlways();
  QorOMLog::Clear();
  std::vector<std::string> notified, undone;
  EXPECT_FALSE(Add(mbd, notified, undone));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_TRUE(notified.empty() && undone.empty());
}

TEST_F(PlanesTest, TheObjectsOnAPlaneAreTheAnnotationSets) {
  // The objects on a support plane belong to the annotation set's own services: stood in here.
  VynScriptedObjectsOnPlane objects({"PCCMemVYNAnnotationSet"});
  objects.script.traced = true;
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var instance = NewViewInstance(mbd, set);
  QorBaseUnknown_var onPlane = NewView();
  objects.script.objects = [&](QorBaseUnknown*, const QorBaseUnknown_var&) {
    QorListValQorBaseUnknown_var found;
    found.Append(onPlane);
    return found;
  };
  std::vector<std::string> notified, undone;
  QorIZebSupportPlane_var plane = Add(mbd, notified, undone);
  QorOMRecorder::Clear();
  QorListValQorBaseUnknown_var found = QorIZebObjectsOnSupportPlane_var(mbd)->ListObjectsOnSupportPlane(plane);
  EXPECT_EQ(ImplsOf(found), (std::vector<QorBaseUnknown*>{onPlane.Get()}));
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{"ListObjectsOnSupportPlane(" + L(set) + ", " + L(plane) + ")"}));
  // A view in no annotation set has nothing on its planes, silently.
  QorBaseUnknown_var alone = NewView("MBDView");
  EXPECT_EQ(QorIZebObjectsOnSupportPlane_var(alone)->ListObjectsOnSupportPlane(plane).Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlanesTest, AnAnnotationSetThatDoesNotListObjectsOnPlanesIsACheck) {
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var instance = NewViewInstance(mbd, set);
  EXPECT_EQ(QorIZebObjectsOnSupportPlane_var(mbd)->ListObjectsOnSupportPlane(nullptr).Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}
