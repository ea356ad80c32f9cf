// Feature startups and the life cycle of features: what a startup makes, where it goes, what it is a
// kind of, and its removal.
#include "QorOsmSUHandler.h"
#include "LifeCycleObject.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIContainer.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorOMRecorder.h"
#include "QorSpecObjectUpdates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The live object count is taken before the container exists, so a test passes only if everything
// it made is gone again once the container is released.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorOsmTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
    m_container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  }
  void TearDown() override {
    // The container has to go before the count is compared, or it would itself be reported as a
    // leak.
    m_container = nullptr;
    QorOsmTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Gives implementation pointers instead of interface pointers, so that tests can compare members
  // by identity. The pointers hold no reference.
  std::vector<QorBaseUnknown*> Members() const {
    QorListValQorBaseUnknown_var members;
    QorIContainer_var(m_container)->ListMembers(members);
    std::vector<QorBaseUnknown*> impls;
    for (const QorBaseUnknown_var& m : members) impls.push_back(m->GetImpl());
    return impls;
  }
  long m_live = 0;
  QorBaseUnknown_var m_container;
};

// A global, because an Initializer is a plain function pointer and cannot carry state of its own.
int g_initialised = 0;
void CountInitialisation(QorBaseUnknown*) { ++g_initialised; }

}  // namespace

TEST_F(StartupTest, EachStartupOfTheCoreCatalogMakesAFeatureOfItsOwnKind) {
  const char* const startups[] = {"VynViewAssocPlanStarter", "VynLinkedViewSet", "VynMainViewLink"};
  std::vector<QorBaseUnknown*> made;
  for (const char* startup : startups) {
    EXPECT_TRUE(QorOsmCatalogs::HasStartup("VynModelerCore.feat", startup));
    QorOsmSUHandler handler(startup, "", "VynModelerCore.feat");
    QorISpecObject_var feature;
    ASSERT_EQ(handler.Instanciate(feature, m_container, ""), S_OK) << startup;
    ASSERT_TRUE(feature);
    QorBaseUnknown* impl = feature->GetImpl();
    // Kept as a bare address, for the comparison with Members() after the loop; the feature
    // variable itself ends with each round.
    made.push_back(impl);
    EXPECT_EQ(std::string(QorOMRuntime::LateTypeOf(impl)), startup);
    EXPECT_TRUE(impl->GetMetaObject()->IsAKindOf(startup));
    EXPECT_TRUE(impl->IsAKindOf("QorFeatObject"));
    // The startups share one C++ class, so this shows that each has a meta object of its own
    // rather than a common one.
    for (const char* other : startups)
      if (std::string(other) != startup) EXPECT_FALSE(impl->IsAKindOf(other)) << startup << " / " << other;
    QorUnicodeString type;
    EXPECT_EQ(feature->GetSpecType(type), S_OK);
    EXPECT_EQ(type, startup);
    EXPECT_EQ(feature->GetFeatContainer()->GetImpl(), m_container.Get());
  }
  // Vector equality also checks the order: members are listed in the order they were made.
  EXPECT_EQ(Members(), made);
  // A feature of the same late type made otherwise is no kind of the startup.
  QorBaseUnknown_var plain = QorFeatObject::CreateFeature("VynViewAssocPlanStarter");
  // The late type is just a name here; the kind comes from the meta object, which CreateFeature
  // does not take from the startup.
  EXPECT_FALSE(plain->IsAKindOf("VynViewAssocPlanStarter"));
}

TEST_F(StartupTest, TheStarterCarriesThePlaneLinkAndGetsTheModesWhenTheyAreAdded) {
  QorOsmSUHandler handler("VynViewAssocPlanStarter", "", "VynModelerCore.feat");
  QorISpecObject_var starter;
  handler.Instanciate(starter, m_container, "Starter");
  QorISpecAttrAccess_var attributes(starter);
  ASSERT_TRUE(attributes);
  EXPECT_TRUE(attributes->GetAttrKey("Plane"));
  EXPECT_TRUE(attributes->GetAttrKey("PlaneInversion"));
  for (const char* mode : {"CutMode", "SelectionMode", "HideShowMode"}) {
    // Absent first, so the key used below can only come from AddAttribute and not from the catalog
    // text.
    EXPECT_FALSE(attributes->GetAttrKey(mode)) << mode;
    QorISpecAttrKey_var key = QorSpecObjectUpdates::AddAttribute(starter, mode, tk_boolean, 0);
    ASSERT_TRUE(key) << mode;
    EXPECT_EQ(attributes->SetBoolean(key, 1, 0), S_OK);
    EXPECT_EQ(attributes->GetBoolean(key, 0), 1);
  }
  QorUnicodeString name;
  EXPECT_TRUE(QorFeatObject::Of(starter)->GetAttribute("Name", name));
  EXPECT_EQ(name, "Starter");
}

TEST_F(StartupTest, UnknownStartupsNoContainerAndTheSwitchMakeNothing) {
  // In the last row the startup, catalog and container are all good, so the switch alone accounts
  // for its E_FAIL. The third row passes a plain feature where a container is expected.
  struct Case {
    const char* startup;
    const char* catalog;
    bool container;
    bool failing;
    HRESULT expected;
  } const cases[] = {
      {"VynViewAssocPlanStarter", "Other.feat", true, false, E_FAIL},
      {"NoSuchStartup", "VynModelerCore.feat", true, false, E_FAIL},
      {"VynViewAssocPlanStarter", "VynModelerCore.feat", false, false, E_INVALIDARG},
      {"VynViewAssocPlanStarter", "VynModelerCore.feat", true, true, E_FAIL},
  };
  for (const Case& c : cases) {
    if (c.failing) QorOsmTestSwitches::Instanciate.FailNext();
    QorOsmSUHandler handler(c.startup, "", c.catalog);
    QorBaseUnknown_var notAContainer = QorFeatObject::CreateFeature("TestFeature");
    // Starts out non-null, so the null check below proves that Instanciate cleared it.
    QorISpecObject_var feature(notAContainer);  // overwritten
    EXPECT_EQ(handler.Instanciate(feature, c.container ? m_container : notAContainer, ""), c.expected) << c.startup;
    EXPECT_FALSE(feature);
  }
  EXPECT_TRUE(Members().empty());
}

TEST_F(StartupTest, DeclaredStartupsAreInitialisedAtEachInstantiation) {
  QorOsmCatalogs::DeclareStartup("TestCatalog.feat", "TestStartup", &CountInitialisation);
  EXPECT_TRUE(QorOsmCatalogs::HasStartup("TestCatalog.feat", "TestStartup"));
  // The catalog is part of the key: a startup known in the core catalog is unknown in this one.
  EXPECT_FALSE(QorOsmCatalogs::HasStartup("TestCatalog.feat", "VynViewAssocPlanStarter"));
  // The counter and the declared startup both outlive the test, so counting starts from zero here.
  g_initialised = 0;
  QorOsmSUHandler handler("TestStartup", "client", "TestCatalog.feat");
  for (int i = 0; i < 2; ++i) {
    QorISpecObject_var feature;
    EXPECT_EQ(handler.Instanciate(feature, m_container, ""), S_OK);
  }
  // Two instantiations give two calls: the initializer runs per feature, not once per startup.
  EXPECT_EQ(g_initialised, 2);
  EXPECT_EQ(Members().size(), 2u);
}

TEST_F(StartupTest, RemovingAFeatureTakesItOutOfItsContainer) {
  QorOsmSUHandler handler("VynViewAssocPlanStarter", "", "VynModelerCore.feat");
  QorISpecObject_var feature;
  handler.Instanciate(feature, m_container, "");
  // A weak reference, so that it can tell at the end whether the feature is gone without keeping
  // it alive.
  QorBaseUnknown_WR weak(feature->GetImpl());
  LifeCycleObject_var lifeCycle(feature);
  ASSERT_TRUE(lifeCycle);
  // Arms a single failure: the first Remove fails and leaves the member in place, the second goes
  // through.
  QorOsmTestSwitches::Remove.FailNext();
  EXPECT_EQ(lifeCycle->Remove(0), E_FAIL);
  EXPECT_EQ(Members().size(), 1u);
  EXPECT_EQ(lifeCycle->Remove(0), S_OK);
  EXPECT_TRUE(Members().empty());
  EXPECT_EQ(lifeCycle->Remove(0), S_FALSE);  // in no container any more
  // Both variables hold the same feature, so both must be let go before the weak reference can
  // become null.
  feature = nullptr;
  lifeCycle = nullptr;
  EXPECT_TRUE(weak.IsNull()) << "nobody holds it";
}
