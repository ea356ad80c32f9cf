// The feature modeler's update of features, attributes added to one feature, the removal after a
// type's hook, and the attributes of the associative-plane starter.
#include "QorSpecObjectUpdates.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIBuild.h"
#include "QorIContainer.h"
#include "QorISpecAttrAccess.h"
#include "QorOMRecorder.h"
#include "QorOsmFeatureRemoval.h"
#include "QorOsmSUHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The update behaviour of the test type: it records what it sees and answers what the test asks.
HRESULT g_buildResult = S_OK;
// Being stateless, the extension takes its result from g_buildResult. It records the state seen
// from inside Build, which shows whether the feature was marked before or after its build.
class UpdatesTestBuild : public QorIBuild {
  QOR_DECLARE_CLASS(UpdatesTestBuild)
 public:
  HRESULT Build() override {
    QorOMRecorder::Record("update", "Build(" + QorOMRecorder::Label(GetImpl()) + ", up to date " +
                                        std::to_string(QorSpecObjectUpdates::IsUpToDate(GetImpl())) + ")");
    return g_buildResult;
  }
};
// Ties the behaviour to the late type "UpdatesTestBuiltFeature" only; features of
// "UpdatesTestPlainFeature" in the tests below have no QorIBuild from here.
QOR_IMPLEMENT_CLASS(UpdatesTestBuild, TypeOfClass_StatelessExtension, QorIBuild, "UpdatesTestBuiltFeature")
QOR_PLATFORM_REGISTER_BOA(QorIBuild, UpdatesTestBuild)

class SpecObjectUpdatesTest : public ::testing::Test {
 protected:
  // The switches, the recorder and g_buildResult outlive a single test, so each test starts by
  // resetting them. The live-object count is taken here as the baseline for the leak check.
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    g_buildResult = S_OK;
    m_live = QorOMRuntime::LiveObjects();
    QorOMRecorder::Clear();
  }
  // The handles local to the test body are already released when this runs, so a count different
  // from the baseline means an object is still held or was released too often.
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

// Follows the state through 1, 0 and back to 1. Of the two Update calls only the second finds the
// feature out of date, so a single Build event is expected.
TEST_F(SpecObjectUpdatesTest, AFeatureMarkedOutOfDateIsRecomputedByItsOwnBehaviourOnce) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestBuiltFeature", "", "Built.1");
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 1);
  // Up to date: nothing to recompute.
  EXPECT_EQ(QorSpecObjectUpdates::Update(feature, nullptr), S_OK);
  EXPECT_EQ(QorSpecObjectUpdates::SetUpToDate(feature, 0), S_OK);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 0);
  EXPECT_EQ(QorSpecObjectUpdates::Update(feature, nullptr), S_OK);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 1);
  // Update records itself before it runs the behaviour, so its event precedes Build's. The first
  // Update has no Build after it, and "up to date 0" shows that the mark changes only after the
  // build.
  EXPECT_EQ(QorOMRecorder::Texts("update"),
            (std::vector<std::string>{"Update(Built.1)", "SetUpToDate(Built.1, 0)", "Update(Built.1)",
                                      "Build(Built.1, up to date 0)"}));
}

TEST_F(SpecObjectUpdatesTest, AFailingBehaviourLeavesTheFeatureOutOfDate) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestBuiltFeature");
  QorSpecObjectUpdates::SetUpToDate(feature, 0);
  // Any failing code would do; E_UNEXPECTED differs from the E_FAIL of the switch, so the
  // assertion shows that the build's own result is handed through.
  g_buildResult = E_UNEXPECTED;
  EXPECT_EQ(QorSpecObjectUpdates::Update(feature, nullptr), E_UNEXPECTED);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 0);
  // A feature without behaviour of its own is simply up to date again.
  QorBaseUnknown_var plain = QorFeatObject::CreateFeature("UpdatesTestPlainFeature");
  QorSpecObjectUpdates::SetUpToDate(plain, 0);
  EXPECT_EQ(QorSpecObjectUpdates::Update(plain, nullptr), S_OK);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(plain), 1);
}

TEST_F(SpecObjectUpdatesTest, SwitchesAndObjectsThatAreNoFeature) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestBuiltFeature");
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  // Null and a container take the same path: both are turned away before the recorder and the
  // switches are reached.
  for (QorBaseUnknown* none : {static_cast<QorBaseUnknown*>(nullptr), container.Get()}) {
    EXPECT_EQ(QorSpecObjectUpdates::SetUpToDate(none, 0), E_INVALIDARG);
    EXPECT_EQ(QorSpecObjectUpdates::Update(none, nullptr), E_INVALIDARG);
    EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(none), 0);
    EXPECT_FALSE(QorSpecObjectUpdates::AddAttribute(none, "Mode", tk_boolean, 0));
  }
  // The failed call must leave the earlier state alone, so the feature still reads 1 although 0
  // was asked for.
  QorSpecObjectUpdates::SetUpToDateSwitch.FailNext();
  EXPECT_EQ(QorSpecObjectUpdates::SetUpToDate(feature, 0), E_FAIL);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 1);
  // The switch has been used up, so this call works and leaves the feature out of date. Otherwise
  // the missing Build event below would prove nothing.
  QorSpecObjectUpdates::SetUpToDate(feature, 0);
  // Drops the events of the SetUpToDate calls so that the count below covers the failed Update
  // alone.
  QorOMRecorder::Clear();
  QorSpecObjectUpdates::UpdateSwitch.FailNext();
  EXPECT_EQ(QorSpecObjectUpdates::Update(feature, nullptr), E_FAIL);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(feature), 0);
  EXPECT_EQ(QorOMRecorder::Texts("update").size(), 1u);  // the call only: nothing was built
}

// Covers the four supported type codes, then the refusals: an unsupported code, a clash of kinds
// and the failure switch.
TEST_F(SpecObjectUpdatesTest, AnAddedAttributeHasTheKindOfItsTypeCode) {
  const struct {
    TCKind kind;
    QorSpecAttrKind expected;
  } cases[] = {{tk_boolean, QorSpecAttrKind::Boolean},
               {tk_long, QorSpecAttrKind::Integer},
               {tk_double, QorSpecAttrKind::Double},
               {tk_string, QorSpecAttrKind::String}};
  for (const auto& c : cases) {
    // A fresh feature for each case lets the name "Added" be reused without clashing with the kind
    // declared in the previous round.
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestPlainFeature");
    QorISpecAttrKey_var key = QorSpecObjectUpdates::AddAttribute(feature, "Added", c.kind, 0);
    ASSERT_TRUE(key) << c.kind;
    QorUnicodeString name;
    key->GetAttributeName(name);
    EXPECT_EQ(name, "Added");
    QorSpecAttrKind kind;
    ASSERT_TRUE(QorFeatAttributes::KindOf(feature, "Added", kind));
    EXPECT_EQ(kind, c.expected);
    // Only that feature has it.
    QorBaseUnknown_var other = QorFeatObject::CreateFeature("UpdatesTestPlainFeature");
    // The second feature has the same type, so a missing key shows that the attribute was declared
    // on the one feature and not on its type.
    EXPECT_FALSE(QorISpecAttrAccess_var(other)->GetAttrKey("Added"));
    // Asked again with the same kind: the attribute it has.
    EXPECT_TRUE(QorSpecObjectUpdates::AddAttribute(feature, "Added", c.kind, 0));
  }
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestPlainFeature");
  // The refused tk_objref must leave no attribute behind, since the next line declares the same
  // name as a boolean and expects a key.
  EXPECT_FALSE(QorSpecObjectUpdates::AddAttribute(feature, "Added", tk_objref, 0));
  ASSERT_TRUE(QorSpecObjectUpdates::AddAttribute(feature, "Added", tk_boolean, 0));
  // "Added" is a boolean by now, so asking for a double answers null instead of changing its kind.
  EXPECT_FALSE(QorSpecObjectUpdates::AddAttribute(feature, "Added", tk_double, 0));
  QorSpecObjectUpdates::AddAttributeSwitch.FailNext();
  EXPECT_FALSE(QorSpecObjectUpdates::AddAttribute(feature, "Other", tk_boolean, 0));
  // Looks the name up directly to show that the simulated failure came before the declaration, not
  // just before the key was answered.
  EXPECT_FALSE(QorISpecAttrAccess_var(feature)->GetAttrKey("Other"));
}

// Steps through the results of a removal: a simulated failure that keeps the member, a success
// that takes the count from 1 to 0, and S_FALSE once the feature is in no container. A container
// or null answers E_UNEXPECTED.
TEST_F(SpecObjectUpdatesTest, TheRemovalAfterAHookTakesTheFeatureOutOfItsContainer) {
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("UpdatesTestPlainFeature");
  QorFeatObject::Of(container)->AddMember(feature);
  QorOsmTestSwitches::Remove.FailNext();
  EXPECT_EQ(QorOsmFeatureRemoval::RemoveFeature(feature, 0), E_FAIL);
  EXPECT_EQ(QorFeatObject::Of(container)->Members().Size(), 1);
  EXPECT_EQ(QorOsmFeatureRemoval::RemoveFeature(feature, 0), S_OK);
  EXPECT_EQ(QorFeatObject::Of(container)->Members().Size(), 0);
  EXPECT_EQ(QorOsmFeatureRemoval::RemoveFeature(feature, 0), S_FALSE);
  EXPECT_EQ(QorOsmFeatureRemoval::RemoveFeature(container, 0), E_UNEXPECTED);
  EXPECT_EQ(QorOsmFeatureRemoval::RemoveFeature(nullptr, 0), E_UNEXPECTED);
}

// Instantiates the starter from its catalog into a container and checks the kinds of its two
// attributes: the plane is an external link, the inversion a boolean.
TEST_F(SpecObjectUpdatesTest, TheAssociativePlaneStarterLinksAPlaneAndItsInversion) {
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  QorOsmSUHandler handler("VynViewAssocPlanStarter", "", "VynModelerCore.feat");
  QorISpecObject_var starter;
  // Asserted rather than expected, because the checks below need a starter to read from.
  ASSERT_EQ(handler.Instanciate(starter, container, ""), S_OK);
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributes::KindOf(starter, "Plane", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::ExternalLink);
  ASSERT_TRUE(QorFeatAttributes::KindOf(starter, "PlaneInversion", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::Boolean);
}

}  // namespace
