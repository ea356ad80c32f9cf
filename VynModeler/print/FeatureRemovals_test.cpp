// Removal of 2D templates and of support planes of an MBD view's applicative feature: the captures
// showing the MBD view lose a removed plane before the feature modeler removes it, a plane carrying
// objects stays, and a removed template's owner is redrawn unless the template is a start-up.
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorISpecObject.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebRedrawNode.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorSpecObjectExt.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

// The objects lying on a plane come from the annotation set's services: stood in on the plane.
QorBaseUnknown_WR g_objectOnPlane;
class RemovalsTestObjectsOnPlane : public QorIZebObjectsOnSupportPlane {
  QOR_DECLARE_CLASS(RemovalsTestObjectsOnPlane)
 public:
  QorListValQorBaseUnknown_var ListObjectsOnSupportPlane(const QorBaseUnknown_var&) override {
    QorListValQorBaseUnknown_var objects;
    if (QorBaseUnknown_var object = g_objectOnPlane.Get()) objects.Append(object);
    return objects;
  }
};
QOR_IMPLEMENT_CLASS(RemovalsTestObjectsOnPlane, TypeOfClass_StatelessExtension, QorIZebObjectsOnSupportPlane,
                    "RemovalsTestNone")

// The displayed planes of a capture as the capture keeps them, with each removal recorded so that
// its place before the feature modeler's removal shows.
class RemovalsTestDisplayedSet : public QorIVynDisplayedSupportPlaneSet {
  QOR_DECLARE_CLASS(RemovalsTestDisplayedSet)
 public:
  HRESULT AddDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override {
    return Core()->AddDisplayedSupportPlane(iPlane);
  }
  QorListValQorBaseUnknown_var ListDisplayedSupportPlanes() override { return Core()->ListDisplayedSupportPlanes(); }
  HRESULT RemoveDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override {
    QorOMRecorder::Record("undisplay", L(GetImpl()) + " " + L(iPlane));
    return Core()->RemoveDisplayedSupportPlane(iPlane);
  }
  HRESULT SynchronizeDisplayedSupportPlanes() override { return Core()->SynchronizeDisplayedSupportPlanes(); }

 private:
  QorIVynDisplayedSupportPlaneSet_var Core() {
    return QorIVynDisplayedSupportPlaneSet_var(QorCoreTestHooks::CoreViewFeatureOf(GetImpl()));
  }
};
QOR_IMPLEMENT_CLASS(RemovalsTestDisplayedSet, TypeOfClass_StatelessExtension, QorIVynDisplayedSupportPlaneSet,
                    "RemovalsTestNone")

// The redraw of a template's owner, recorded where the removal asks for it.
class RemovalsTestRedrawNode : public QorIZebRedrawNode {
  QOR_DECLARE_CLASS(RemovalsTestRedrawNode)
 public:
  HRESULT RedrawFromCurrentToLeaf() override {
    QorOMRecorder::Record("redraw", "RedrawFromCurrentToLeaf(" + L(GetImpl()) + ")");
    return S_OK;
  }
  HRESULT GetChildren(QorListValQorBaseUnknown_var&) override { return S_OK; }
  HRESULT Redraw() override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(RemovalsTestRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode, "RemovalsTestNone")

/// An MBD view with two planes, placed in two captures that both display the first plane (the
/// second capture also the second plane), a third capture that displays nothing, and the view's
/// applicative feature standing for the view's stream.
class RemovalsTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_doubles.Add<QorIZebObjectsOnSupportPlane, RemovalsTestObjectsOnPlane>("VynSupportPlane");
    m_doubles.Add<QorIVynDisplayedSupportPlaneSet, RemovalsTestDisplayedSet>("PCCMemVYNCapture");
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
    ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(capture2)->AddDisplayedSupportPlane(other), S_OK);
    applicative = QorFeatObject::CreateFeature("VynMBDApplicativeView");
    QorFeatObject::Of(applicative)->SetRepresentation(QorIVynCoreRefWithStream_var(mbd)->GetStreamRep());
    removal = QorISpecObject_var(applicative);
    ASSERT_TRUE(removal);
    ClearTraces();
  }
  void TearDown() override {
    g_objectOnPlane = nullptr;
    removal = nullptr;
    applicative = plane = other = instance1 = instance2 = instance3 = nullptr;
    capture1 = capture2 = capture3 = mbd = nullptr;
    m_doubles.Clear();
    VynSessionTest::TearDown();
  }
  static std::vector<std::string> Displayed(QorBaseUnknown* iCapture) {
    return Labels(QorIVynDisplayedSupportPlaneSet_var(iCapture)->ListDisplayedSupportPlanes());
  }
  /// The recorder's removals of planes from captures and of features, in order.
  static std::vector<std::string> Removals() {
    std::vector<std::string> removals;
    for (const QorOMEvent& event : QorOMRecorder::Events())
      if (event.kind == "undisplay" || event.kind == "remove") removals.push_back(event.ToString());
    return removals;
  }

  Doubles m_doubles;
  QorBaseUnknown_var mbd, capture1, capture2, capture3, instance1, instance2, instance3, plane, other, applicative;
  QorISpecObject_var removal;
};

}  // namespace

TEST_F(RemovalsTest, ARemovedPlaneLeavesEveryCaptureShowingItBeforeItIsRemoved) {
  const std::string planeLabel = L(plane), otherLabel = L(other);
  removal->Remove(plane, 0);
  EXPECT_EQ(Removals(),
            (std::vector<std::string>{"undisplay " + L(capture1) + " " + planeLabel,
                                      "undisplay " + L(capture2) + " " + planeLabel, "remove " + planeLabel + " 0"}));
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
  g_objectOnPlane = object.Get();
  EXPECT_EQ(removal->CanRemove(plane), 0);
  g_objectOnPlane = nullptr;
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
    auto redraw = Double<QorIZebRedrawNode, RemovalsTestRedrawNode>(ownerType.c_str());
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
    EXPECT_EQ(events, (std::vector<std::string>{"remove " + L(part) + " 0",
                                                "redraw RedrawFromCurrentToLeaf(" + L(owner) + ")"}))
        << "the owner is redrawn after the removal";

    QorSpecMarkStartUp(templ);
    QorOMRecorder::Clear();
    removal->Remove(part, 3);
    EXPECT_EQ(QorOMRecorder::Texts("remove"), (std::vector<std::string>{L(part) + " 3"}));
    EXPECT_TRUE(QorOMRecorder::Texts("redraw").empty()) << "a start-up redraws nothing";
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
}
