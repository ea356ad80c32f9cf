// The protected services on features: deletion (removal hook first, then out of the container with
// what the feature aggregates), the container of a feature, and the features of a container by type.
#include "QorZebProtectedServices.h"
#include "QorZebModelerProtectedServices.h"

#include "LifeCycleObject.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorOMRecorder.h"
#include "QorOsmSUHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A removal hook of a library: records that it ran and whether the feature was still in its container.
class ZebTestRemovalHook : public LifeCycleObject {
  QOR_DECLARE_CLASS(ZebTestRemovalHook)
 public:
  // The trace holds "in" or "out" as read at the moment of the call, which shows whether the hook
  // ran before or after the container let the feature go. The hook takes nothing out itself; the
  // deletion code does that once it returns.
  HRESULT Remove(int iFlag) override {
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    QorOMRecorder::Record("trace", "Remove(" + QorOMRecorder::Label(GetImpl()) + ", " + std::to_string(iFlag) + ", " +
                                       (feature && feature->GetContainer() ? "in" : "out") + ")");
    return S_OK;
  }
};
// Bound to a type that no test here creates, so the hook stays inactive until a scoped double
// attaches it to "ZebTestHooked" in the deletion test.
QOR_IMPLEMENT_CLASS(ZebTestRemovalHook, TypeOfClass_StatelessExtension, LifeCycleObject, "ZebTestNone")
QOR_OM_DEFINE_BOA_CREATOR(LifeCycleObject, ZebTestRemovalHook)

bool DeclareHolder() {
  // A component list makes the holder the father of what is stored in it, and the deletion code
  // recognises aggregated features by that father.
  QorFeatAttributeCatalog::Declare("ZebTestHolder", "Held", QorSpecAttrKind::ComponentList);
  return true;
}
// Initialised with the other globals, so the attribute is in the catalog before a test creates a
// holder; SetUp reads the flag.
const bool g_holderDeclared = DeclareHolder();

// Gives each test a fresh container and checks afterwards that no object outlives it.
class ProtectedServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_holderDeclared);
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    // Counted before the container is created, so a container that is still alive at the end shows
    // up as a leak too.
    m_live = QorOMRuntime::LiveObjects();
    m_container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  }
  void TearDown() override {
    // Released before the count, since the fixture's own handle would otherwise keep the container
    // alive and fail the leak check.
    m_container = nullptr;
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // The feature ends up held twice, by the container and by the returned handle, so a test must
  // drop its handle before it can see the feature die.
  QorBaseUnknown_var Add(const char* iLateType, const char* iLabel) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iLateType, "", iLabel);
    QorFeatObject::Of(m_container)->AddMember(feature);
    return feature;
  }
  std::vector<std::string> MemberLabels() const {
    std::vector<std::string> labels;
    for (const QorBaseUnknown_var& member : QorFeatObject::Of(m_container)->Members())
      labels.push_back(QorOMRecorder::Label(member));
    return labels;
  }
  long m_live = 0;
  QorBaseUnknown_var m_container;
};

using Labels = std::vector<std::string>;

}  // namespace

TEST_F(ProtectedServicesTest, DeletionRunsTheHookThenTakesTheFeatureAndWhatItAggregatesOut) {
  // Stays in place for both passes of the loop, so both deletion functions meet the same hook.
  QorOMScopedDouble hook("ZebTestHooked", IID_LifeCycleObject, &CreateBOALifeCycleObjectZebTestRemovalHook);
  using Delete = HRESULT (*)(QorBaseUnknown*);
  // The two entry points share one signature and must behave alike, so every expectation below
  // runs once for each.
  const Delete deletions[] = {&QorZebProtectedServices::DeleteSpec, &QorZebModelerProtectedServices::DeleteFeature};
  for (Delete deletion : deletions) {
    QorOMRecorder::Clear();
    QorBaseUnknown_var keep = Add("QorFeatFeature", "Keep");
    QorBaseUnknown_var holder = Add("ZebTestHolder", "Holder");
    QorBaseUnknown_var child = Add("ZebTestHooked", "Child");
    QorISpecAttrAccess_var attributes(holder);
    ASSERT_EQ(attributes->SetSpecObject(attributes->GetAttrKey("Held"), QorISpecObject_var(child), 0, 0), S_OK);
    // The weak reference observes the child without keeping it alive. With the local handles
    // dropped, what still holds the child is the container and the holder's attribute.
    QorBaseUnknown_WR childGone(child);
    child = nullptr;
    attributes = nullptr;

    EXPECT_EQ(deletion(holder), S_OK);
    EXPECT_EQ(MemberLabels(), (Labels{"Keep"}));
    // One entry, because the hook is attached to the child's type and not to the holder's. It
    // reads "in" since the child's hook runs before the child is taken out of the container.
    EXPECT_EQ(QorOMRecorder::Texts("trace"), (Labels{"Remove(Child, 0, in)"}));
    // The child has left the container but the holder's attribute still keeps it; releasing the
    // last handle on the holder frees both.
    holder = nullptr;
    EXPECT_TRUE(childGone.IsNull()) << "the aggregated feature goes with its holder";

    // A feature of a type with a hook: the hook sees it in its container, then it leaves it.
    QorOMRecorder::Clear();
    QorBaseUnknown_var hooked = Add("ZebTestHooked", "Hooked");
    EXPECT_EQ(deletion(hooked), S_OK);
    EXPECT_EQ(QorOMRecorder::Texts("trace"), (Labels{"Remove(Hooked, 0, in)"}));
    EXPECT_FALSE(QorISpecObject_var(hooked)->GetFeatContainer());
    // The feature is already out, so there is nothing to leave and the answer is S_FALSE. The hook
    // runs again here, which is why the trace is compared before this call.
    EXPECT_EQ(deletion(hooked), S_FALSE) << "a feature in no container";
    // Empties the container, so that the second pass starts from the same state as the first.
    EXPECT_EQ(deletion(keep), S_OK);
    EXPECT_TRUE(MemberLabels().empty());
  }
}

TEST_F(ProtectedServicesTest, DeletionRefusesWhatIsNoFeatureAndFailsWhileItsSwitchIsSet) {
  QorBaseUnknown_var feature = Add("QorFeatFeature", "Feature");
  EXPECT_EQ(QorZebProtectedServices::DeleteSpec(nullptr), E_INVALIDARG);
  // The container is itself a feature object, so it passes the first check and is refused because
  // it is a container.
  EXPECT_EQ(QorZebProtectedServices::DeleteSpec(m_container), E_INVALIDARG);
  EXPECT_EQ(QorZebModelerProtectedServices::DeleteFeature(nullptr), E_INVALIDARG);
  EXPECT_EQ(QorZebModelerProtectedServices::DeleteFeature(m_container), E_INVALIDARG);

  // Arms a single failure: the DeleteFeature call that fails below succeeds when repeated, with no
  // reset in between.
  QorZebProtectedTestSwitches::DeleteSpec.FailNext();
  EXPECT_EQ(QorZebProtectedServices::DeleteSpec(feature), E_FAIL);
  QorZebProtectedTestSwitches::DeleteFeature.FailNext();
  EXPECT_EQ(QorZebModelerProtectedServices::DeleteFeature(feature), E_FAIL);
  // Both failed calls must leave the container as it was.
  EXPECT_EQ(MemberLabels(), (Labels{"Feature"}));
  EXPECT_EQ(QorZebModelerProtectedServices::DeleteFeature(feature), S_OK);
  EXPECT_TRUE(MemberLabels().empty());
}

TEST_F(ProtectedServicesTest, TheContainerOfAFeature) {
  QorBaseUnknown_var feature = Add("QorFeatFeature", "Feature");
  QorBaseUnknown_var loose = QorFeatObject::CreateFeature("QorFeatFeature");
  QorIContainer_var container = QorZebModelerProtectedServices::RetrieveFeatContainer(feature);
  ASSERT_TRUE(container);
  // The handle is an interface pointer, so the comparison goes through its implementation object.
  EXPECT_EQ(container->GetImpl(), m_container.Get());
  EXPECT_FALSE(QorZebModelerProtectedServices::RetrieveFeatContainer(loose));
  EXPECT_FALSE(QorZebModelerProtectedServices::RetrieveFeatContainer(m_container));
  EXPECT_FALSE(QorZebModelerProtectedServices::RetrieveFeatContainer(nullptr));
  // The same call found the container above, so the null answer can come from the switch alone.
  QorZebProtectedTestSwitches::RetrieveFeatContainer.FailNext();
  EXPECT_FALSE(QorZebModelerProtectedServices::RetrieveFeatContainer(feature));
}

TEST_F(ProtectedServicesTest, TheFeaturesOfAContainerByTypeKindOrInterfaceInContainerOrder) {
  Add("ZebTestHolder", "Holder.1");
  QorISpecObject_var started;
  // Created between the two holders, so that the expected lists also prove container order. It
  // gets its label afterwards, because Instanciate is given none.
  QorOsmSUHandler("VynViewAssocPlanStarter", "", "VynModelerCore.feat").Instanciate(started, m_container, "");
  QorOMRecorder::SetLabel(started, "Starter");
  Add("ZebTestHolder", "Holder.2");

  struct Case {
    const char* name;
    Labels expected;
  };
  // A name that matches nothing is no error: the call still answers S_OK and appends nothing.
  const Case cases[] = {
      {"ZebTestHolder", {"Holder.1", "Holder.2"}},              // late type
      {"VynViewAssocPlanStarter", {"Starter"}},                 // the kind of a startup
      {"QorISpecObject", {"Holder.1", "Starter", "Holder.2"}},  // an interface every feature answers
      {"LifeCycleObject", {"Holder.1", "Starter", "Holder.2"}},
      {"QorIContainer", {}},
      {"NoSuchType", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorListValQorBaseUnknown_var found;
    found.Append(QorBaseUnknown_var());  // appended to, not emptied
    ASSERT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(m_container, c.name, found), S_OK);
    Labels labels;
    // Positions count from 1 and position 1 is the null entry put in above. For "ZebTestHolder"
    // the size is 3, and positions 2 and 3 give "Holder.1" and "Holder.2".
    for (int i = 2; i <= found.Size(); ++i) labels.push_back(QorOMRecorder::Label(found[i]));
    EXPECT_EQ(labels, c.expected);
  }
  QorListValQorBaseUnknown_var found;
  QorBaseUnknown_var feature = Add("QorFeatFeature", "Feature");
  EXPECT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(feature, "ZebTestHolder", found), E_INVALIDARG);
  EXPECT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(nullptr, "ZebTestHolder", found), E_INVALIDARG);
  EXPECT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(m_container, "", found), E_INVALIDARG);
  EXPECT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(m_container, nullptr, found), E_INVALIDARG);
  QorZebProtectedTestSwitches::ListFeatContComponents.FailNext();
  EXPECT_EQ(QorZebModelerProtectedServices::ListFeatContComponents(m_container, "ZebTestHolder", found), E_FAIL);
  // None of the five refused calls above may have appended anything.
  EXPECT_EQ(found.Size(), 0);
}
