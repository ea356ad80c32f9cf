// Removal of 2D templates and of support planes of an MBD view's applicative feature: the captures
// showing the MBD view lose a removed plane before the feature modeler removes it, a plane carrying
// objects stays, and a removed template's owner is redrawn unless the template is a start-up.
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebRedrawNode.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorSpecObjectExt.h"

#include "VynActivationDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// An MBD view with two planes, placed in two captures that both display the first plane (the
/// second, isometric, capture also the second plane), a third capture that displays nothing, and the view's
/// applicative feature standing for the view's stream. The objects lying on a plane come from the
/// annotation set's services: stood in on the plane.
class RemovalsTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_objectsOnPlane.AnswerOn("VynSupportPlane");
    m_objectsOnPlane.script.objects = [this](QorBaseUnknown*, const QorBaseUnknown_var&) {
      QorListValQorBaseUnknown_var objects;
      if (QorBaseUnknown_var object = objectOnPlane.Get()) objects.Append(object);
      return objects;
    };
    mbd = NewView("MBDView");
    capture1 = NewView("VYNCapture");
    capture2 = NewView("VYNCapture");
    capture3 = NewView("VYNCapture");
    instance1 = NewViewInstance(mbd, capture1);
    instance2 = NewViewInstance(mbd, capture2);
    instance3 = NewViewInstance(mbd, capture3);
    plane = QorBaseUnknown_var(QorIZebSupportPlaneManager_var(mbd)->AddSupportPlane(nullptr));
    other = QorBaseUnknown_var(QorIZebSupportPlaneManager_var(mbd)->AddSupportPlane(nullptr));
    ASSERT_TRUE(plane && other);
    ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(capture1)->AddDisplayedSupportPlane(plane), S_OK);
    ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(capture2)->AddDisplayedSupportPlane(plane), S_OK);
    // An isometric capture shows several planes of one view.
    VynViewType isometric = VynIsometricView;
    ASSERT_EQ(QorIVynCapture_var(capture2)->SetViewType(isometric), S_OK);
    ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(capture2)->AddDisplayedSupportPlane(other), S_OK);
    applicative = QorFeatObject::CreateFeature("VynMBDApplicativeView");
    QorFeatObject::Of(applicative)->SetRepresentation(QorIVynCoreRefWithStream_var(mbd)->GetStreamRep());
    removal = QorISpecObject_var(applicative);
    ASSERT_TRUE(removal);
    ClearTraces();
    // The captures' removals of displayed planes show in the core's trace.
    QorCoreTestSwitches::TraceCalls(true);
  }
  void TearDown() override {
    QorCoreTestSwitches::TraceCalls(false);
    objectOnPlane = nullptr;
    removal = nullptr;
    applicative = plane = other = instance1 = instance2 = instance3 = nullptr;
    capture1 = capture2 = capture3 = mbd = nullptr;
    VynSessionTest::TearDown();
  }
  static std::vector<std::string> Displayed(QorBaseUnknown* iCapture) {
    return Labels(QorIVynDisplayedSupportPlaneSet_var(iCapture)->ListDisplayedSupportPlanes());
  }
  /// The recorder's removals of planes from the captures' core view features and of features, in
  /// order.
  static std::vector<std::string> Removals() {
    static const std::string kUndisplay = "RemoveDisplayedSupportPlane(";
    std::vector<std::string> removals;
    for (const QorOMEvent& event : QorOMRecorder::Events())
      if (event.kind == "remove" || (event.kind == "trace" && event.text.rfind(kUndisplay, 0) == 0))
        removals.push_back(event.ToString());
    return removals;
  }
  /// The removal of a plane from the displayed planes of a capture, as the core traces it.
  static std::string Undisplayed(QorBaseUnknown* iCapture, const std::string& iPlane) {
    return "trace RemoveDisplayedSupportPlane(" + L(QorCoreTestHooks::CoreViewFeatureOf(iCapture)) + ", " + iPlane +
           ")";
  }

  VynScriptedObjectsOnPlane m_objectsOnPlane;
  QorBaseUnknown_WR objectOnPlane;
  QorBaseUnknown_var mbd, capture1, capture2, capture3, instance1, instance2, instance3, plane, other, applicative;
  QorISpecObject_var removal;
};

}  // namespace

TEST_F(RemovalsTest, ARemovedPlaneLeavesEveryCaptureShowingItBeforeItIsRemoved) {
  const std::string planeLabel = L(plane), otherLabel = L(other);
  removal->Remove(plane, 0);
  EXPECT_EQ(Removals(), (std::vector<std::string>{Undisplayed(capture1, planeLabel), Undisplayed(capture2, planeLabel),
                                                  "remove " + planeLabel + " 0"}));
  EXPECT_TRUE(Displayed(capture1).empty());
  EXPECT_EQ(Displayed(capture2), (std::vector<std::string>{otherLabel})) << "the other plane stays";
  EXPECT_TRUE(Displayed(capture3).empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RemovalsTest, WithANonZeroFlagOrAStartUpOnlyTheFeatureModelerRemoves) {
  for (int flag : {1, -1, 2}) {
    QorOMRecorder::Clear();
    removal->Remove(plane, flag);
    EXPECT_EQ(Removals(), (std::vector<std::string>{"remove " + L(plane) + " " + std::to_string(flag)}));
    EXPECT_EQ(Displayed(capture1), (std::vector<std::string>{L(plane)})) << flag;
    EXPECT_EQ(Displayed(capture2), (std::vector<std::string>{L(plane), L(other)})) << flag;
  }
  QorSpecMarkStartUp(applicative);
  QorOMRecorder::Clear();
  removal->Remove(plane, 0);
  EXPECT_EQ(Removals(), (std::vector<std::string>{"remove " + L(plane) + " 0"}));
  EXPECT_EQ(Displayed(capture1), (std::vector<std::string>{L(plane)}));
}

TEST_F(RemovalsTest, AnObjectThatIsNoPlaneIsRemovedWithoutTouchingTheCaptures) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("RemovalsTestFeature");
  removal->Remove(feature, 0);
  EXPECT_EQ(Removals(), (std::vector<std::string>{"remove " + L(feature) + " 0"}));
  EXPECT_EQ(Displayed(capture1), (std::vector<std::string>{L(plane)}));
  QorOMRecorder::Clear();
  removal->Remove(QorBaseUnknown_var(), 0);
  EXPECT_TRUE(Removals().empty());
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(RemovalsTest, APlaneCarryingObjectsCannotBeRemoved) {
  QorBaseUnknown_var object = QorFeatObject::CreateFeature("RemovalsTestFeature");
  objectOnPlane = object.Get();
  EXPECT_EQ(removal->CanRemove(plane), 0);
  objectOnPlane = nullptr;
  EXPECT_EQ(removal->CanRemove(plane), 1) << "an empty plane: what the base answers";
  QorSpecObjectExt::SetCanRemoveAnswer(plane, 0);
  EXPECT_EQ(removal->CanRemove(plane), 0);
  EXPECT_EQ(removal->CanRemove(object), 1) << "no plane: what the base answers";
  QorSpecObjectExt::SetCanRemoveAnswer(object, 0);
  EXPECT_EQ(removal->CanRemove(object), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(removal->CanRemove(QorBaseUnknown_var()), 0);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(VynSessionTest, ARemovedTemplateRedrawsItsOwnerUnlessItIsAStartUp) {
  for (const char* type : {"VYNTextTemplate", "VYNTableTemplate", "VYNLabelTemplate", "VYNDetailTemplate"}) {
    SCOPED_TRACE(type);
    const std::string ownerType = std::string("PCCMem") + type;
    QorBaseUnknown_var owner = Session().CreateRepReference(ownerType.c_str());
    QorBaseUnknown_var templ = QorFeatObject::CreateFeature(type);
    QorFeatObject::Of(templ)->SetRepresentation(owner);
    QorBaseUnknown_var part = QorFeatObject::CreateFeature("RemovalsTestFeature");
    QorISpecObject_var removal(templ);
    ASSERT_TRUE(removal);
    ClearTraces();
    removal->Remove(part, 0);
    std::vector<std::string> events;
    for (const QorOMEvent& event : QorOMRecorder::Events()) events.push_back(event.ToString());
    EXPECT_EQ(events, (std::vector<std::string>{"remove " + L(part) + " 0", "redraw Redraw(" + L(owner) + ")"}))
        << "the owner is redrawn after the removal";

    QorSpecMarkStartUp(templ);
    QorOMRecorder::Clear();
    removal->Remove(part, 3);
    EXPECT_EQ(QorOMRecorder::Texts("remove"), (std::vector<std::string>{L(part) + " 3"}));
    EXPECT_TRUE(QorOMRecorder::Texts("redraw").empty()) << "a start-up redraws nothing";
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
}
