// The core's displayed support planes of captures, the feature container of 3D shapes and the root
// feature of the core's feature containers.
#include "QorCoreDisplayedSupportPlanes.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIPrtContainer.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares the number of live objects before and after each test, so a plane kept alive by mistake
// shows up as a leak.
class CorePlanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorCoreSupportPlaneTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorCoreSupportPlaneTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Turns a list into raw implementation pointers, so that lists compare by identity and in order
  // without holding the planes.
  static std::vector<QorBaseUnknown*> Impls(const QorListValQorBaseUnknown_var& iList) {
    std::vector<QorBaseUnknown*> impls;
    for (const QorBaseUnknown_var& e : iList) impls.push_back(e->GetImpl());
    return impls;
  }
  long m_live = 0;
};

}  // namespace

TEST_F(CorePlanesTest, ACaptureFeatureKeepsTheDisplayedPlanesWeakly) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorVynCoreCaptureFeature");
  QorIVynDisplayedSupportPlaneSet_var set(feature);
  ASSERT_TRUE(set);
  QorBaseUnknown_var p1 = QorFeatObject::CreateFeature("VynSupportPlane");
  {
    // This handle alone owns the second plane. When the block closes the plane dies, which is what
    // the shorter list after the block relies on.
    QorBaseUnknown_var p2 = QorFeatObject::CreateFeature("VynSupportPlane");
    EXPECT_EQ(set->AddDisplayedSupportPlane(p1), S_OK);
    EXPECT_EQ(set->AddDisplayedSupportPlane(p2), S_OK);
    // The repeated plane is not added again; the list checked below still has p1 once, in its
    // first place.
    EXPECT_EQ(set->AddDisplayedSupportPlane(p1), S_FALSE);
    EXPECT_EQ(set->AddDisplayedSupportPlane(nullptr), E_INVALIDARG);
    EXPECT_EQ(Impls(set->ListDisplayedSupportPlanes()), (std::vector<QorBaseUnknown*>{p1.Get(), p2.Get()}));
  }
  EXPECT_EQ(Impls(set->ListDisplayedSupportPlanes()), (std::vector<QorBaseUnknown*>{p1.Get()}))
      << "a gone plane is left out";
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p1), S_OK);
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p1), S_FALSE);
  EXPECT_EQ(set->ListDisplayedSupportPlanes().Size(), 0);
  // Switches.
  QorCoreSupportPlaneTestSwitches::AddDisplayedSupportPlane.FailNext();
  // Fails although the plane is valid and absent, and the empty list on the next line shows that
  // nothing was stored. The failure is used up here, so the add that follows goes through.
  EXPECT_EQ(set->AddDisplayedSupportPlane(p1), E_FAIL);
  EXPECT_EQ(set->ListDisplayedSupportPlanes().Size(), 0);
  // The plane must be in the set again, so that the removal below could succeed and its E_FAIL can
  // come only from the switch. Without it a missing plane would be the other possible outcome,
  // S_FALSE.
  set->AddDisplayedSupportPlane(p1);
  QorCoreSupportPlaneTestSwitches::RemoveDisplayedSupportPlane.FailNext();
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(p1), E_FAIL);
  EXPECT_EQ(set->SynchronizeDisplayedSupportPlanes(), S_OK);
  QorCoreSupportPlaneTestSwitches::SynchronizeDisplayedSupportPlanes.FailNext();
  EXPECT_EQ(set->SynchronizeDisplayedSupportPlanes(), E_FAIL);
  // Other core features keep no such set.
  EXPECT_FALSE(QorIVynDisplayedSupportPlaneSet_var(QorFeatObject::CreateFeature("QorVynCoreViewFeature")));
}

// Removes a plane once with call tracing on and once with it off, to show that tracing changes
// what is recorded and not the result.
TEST_F(CorePlanesTest, ARemovalIsTracedWhileCallsAreTraced) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorVynCoreCaptureFeature");
  QorIVynDisplayedSupportPlaneSet_var set(feature);
  QorBaseUnknown_var plane = QorFeatObject::CreateFeature("VynSupportPlane");
  set->AddDisplayedSupportPlane(plane);
  // Cleared after the setup, so that only events of the removals are compared.
  QorOMRecorder::Clear();
  QorCoreTestSwitches::TraceCalls(true);
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(plane), S_OK);
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(plane), S_FALSE);  // nothing removed: nothing traced
  QorCoreTestSwitches::TraceCalls(false);
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{"RemoveDisplayedSupportPlane(" + QorOMRecorder::Label(feature) + ", " +
                                      QorOMRecorder::Label(plane) + ")"}));
  set->AddDisplayedSupportPlane(plane);
  // Here every kind of event is checked, not just "trace", so the recorder must be emptied after
  // the plane is put back.
  QorOMRecorder::Clear();
  EXPECT_EQ(set->RemoveDisplayedSupportPlane(plane), S_OK);
  EXPECT_TRUE(QorOMRecorder::Events().empty()) << "untraced";
}

// Follows the path from a 3D shape to its container, and from there to the root feature, which
// must be the core view feature of the shape's geometry.
TEST_F(CorePlanesTest, AShapeReachesItsContainerAndTheContainerItsRootFeature) {
  QorPLMSession session;
  QorVynCoreSupplementalGeometryFactory factory;
  QorBaseUnknown_var geometry = factory.BuildComponent(nullptr, nullptr);
  QorBaseUnknown_var shape = QorIVynCoreRefWithStream_var(geometry)->GetStreamRep();
  QorIVynCoreFeatContAccess_var access(shape);
  ASSERT_TRUE(access);
  QorIContainer_var container = access->GetFeatContainer();
  ASSERT_TRUE(container);
  QorIPrtContainer_var part(container);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->GetRootFeature().Get(), QorCoreTestHooks::CoreViewFeatureOf(geometry).Get());
  // The container handle obtained earlier is kept, and its answer changes to null once the view is
  // taken away, so the root feature is looked up at each request rather than remembered.
  QorCoreTestHooks::SetAuthView(geometry, nullptr);
  EXPECT_FALSE(part->GetRootFeature());
}

// Checks the declared kinds in the attribute catalogue: the same attribute name is a Component on
// core view features and a SpecObject on the applicative view and the view root.
TEST_F(CorePlanesTest, ViewFeaturesDeclareTheApplicativeStarterAndRootsTheirBOMList) {
  QorSpecAttrKind kind;
  // Core view features aggregate their starter (they are its father); the others refer to it.
  for (const char* type : {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"}) {
    // Asserted rather than expected, because kind has no initial value and must not be read when
    // the attribute is not found.
    ASSERT_TRUE(QorFeatAttributeCatalog::Find(type, "ApplicativeStarter", kind)) << type;
    EXPECT_EQ(kind, QorSpecAttrKind::Component) << type;
  }
  for (const char* type : {"VynCaptureApplicativeView", "VynViewRoot"}) {
    ASSERT_TRUE(QorFeatAttributeCatalog::Find(type, "ApplicativeStarter", kind)) << type;
    EXPECT_EQ(kind, QorSpecAttrKind::SpecObject) << type;
  }
  ASSERT_TRUE(QorFeatAttributeCatalog::Find("VynViewRoot", "BOMList", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::SpecObjectList);
}
