// The PLM factory adapter and core-factory bases, the components toolbox and the views-container adapter.
#include "QorFeatObject.h"
#include "QorIPLMComponent.h"
#include "QorIZebViewsContainer.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebTestSwitches.h"

#include <gtest/gtest.h>

/// A core factory that makes a reference of the creation type's name, labelled by the proxy's name.
class TestCoreFactory : public QorZebCoreFactory {
 public:
  // Without a type it falls back to a layout reference, and an empty name is passed on as a null
  // label.
  QorBaseUnknown_var BuildComponent(QorIType* iType, QorIInstance* iProxy) override {
    ++builds;
    std::string lateType = iType ? iType->Name().str() : std::string("PCCMemVYNLayout");
    std::string label = iProxy ? iProxy->GetLogicalName().str() : std::string();
    return QorPLMSession::Current()->CreateReference(lateType.c_str(), label.empty() ? nullptr : label.c_str());
  }
  // Lets a test check how many times Build reached this core factory.
  int builds = 0;
};

/// A library-style factory over the adapter.
class TestFactory : public QorZebPLMFactoryAdapter {
  QOR_DECLARE_CLASS(TestFactory)
 public:
  // The core factory comes from the counting operator new and is owned by this object, so a
  // missing delete would show in the fixture's LiveFactories check.
  TestFactory() : m_core(new TestCoreFactory) {}
  ~TestFactory() override { delete m_core; }
  TestCoreFactory* GetCoreFactory() override { return m_core; }
  QorBaseUnknown_var BuildIt() { return Build(); }
  // Puts the adapter in the state where GetCoreFactory gives null. Clearing the pointer also keeps
  // the destructor from deleting the core a second time.
  void DropCore() {
    delete m_core;
    m_core = nullptr;
  }

 private:
  TestCoreFactory* m_core;
};
QOR_IMPLEMENT_CLASS(TestFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")

namespace {

// Checks each test for leaked runtime objects and core factories by comparing the live counts
// before and after.
class ZebFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the counts are read, so whatever the reset releases is not part of the
    // baseline.
    QorZebTestSwitches::ResetAll();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    m_factories = QorZebCoreFactory::LiveFactories();
  }
  // Runs after the test body has returned, so its local handles and session are already gone when
  // the counts are compared.
  void TearDown() override {
    QorZebTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    EXPECT_EQ(QorZebCoreFactory::LiveFactories(), m_factories) << "core factories leaked";
  }
  long m_live = 0;
  int m_factories = 0;
};

// The type and proxy handles end with the inner block, so both builds work only if the adapter
// holds references of its own.
TEST_F(ZebFactoryTest, BuildGoesThroughTheCoreFactoryWithTheCreationParametersAndRecordsNothing) {
  QorPLMSession session;
  auto* factory = static_cast<TestFactory*>(TestFactory::CreateItself());
  QorBaseUnknown_var holder(factory);
  // CreateItself gives one reference and holder takes another; dropping the first leaves holder as
  // the owner, and the raw pointer stays valid as long as holder does.
  factory->Release();
  {
    QorIType_var type = QorKBEType::Make("PCCMemVYNSheet");
    QorIInstance_var proxy = QorKBEInstance::Make("NewSheet", type);
    EXPECT_EQ(factory->SetParamCreationType(type), S_OK);
    EXPECT_EQ(factory->SetParamCreationProxy(proxy), S_OK);
  }  // the factory keeps its own references on both
  QorBaseUnknown_var first = factory->BuildIt();
  QorBaseUnknown_var second = factory->BuildIt();  // parameters persist between builds
  ASSERT_TRUE(first && second);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(first), "PCCMemVYNSheet");
  EXPECT_EQ(QorOMRecorder::Label(second), "NewSheet");
  // One call for each BuildIt, with no result cached between them.
  EXPECT_EQ(factory->GetCoreFactory()->builds, 2);
  // SetUp cleared the recorder, so any event here would come from this test.
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  // Null is accepted and clears the type.
  EXPECT_EQ(factory->SetParamCreationType(nullptr), S_OK);
  EXPECT_EQ(factory->GetCreationType(), nullptr);
}

TEST_F(ZebFactoryTest, BuildFailsOnItsSwitchAndWithoutCoreFactory) {
  QorPLMSession session;
  auto* factory = static_cast<TestFactory*>(TestFactory::CreateItself());
  QorBaseUnknown_var holder(factory);
  factory->Release();
  // FailNext affects one call only: the first BuildIt is empty and the second succeeds, with no
  // type or proxy set.
  QorZebTestSwitches::Build.FailNext();
  EXPECT_FALSE(factory->BuildIt());
  EXPECT_TRUE(factory->BuildIt());
  QorZebTestSwitches::SetParamCreationProxy.FailAlways();
  QorIInstance_var proxy = QorKBEInstance::Make("P", nullptr);
  EXPECT_EQ(factory->SetParamCreationProxy(proxy), E_FAIL);
  // The failed setter stored nothing, so the proxy is still null.
  EXPECT_EQ(factory->GetCreationProxy(), nullptr);
  factory->DropCore();
  // The Build switch is no longer pending, so the empty answer comes from the missing core
  // factory.
  EXPECT_FALSE(factory->BuildIt());
}

TEST_F(ZebFactoryTest, CoreFactoryAllocationCanFailAndInstanceFactoriesKeepTheirPair) {
  QorPLMSession session;
  QorZebTestSwitches::CoreFactoryAllocation.FailNext();
  // The failed allocation skips the constructor, and nothing is counted or left to delete.
  EXPECT_EQ(new TestCoreFactory, nullptr);
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
  struct Instances : QorZebCoreInstanceFactory {
    using QorZebCoreInstanceFactory::QorZebCoreInstanceFactory;
    QorBaseUnknown_var BuildComponent(QorIType*, QorIInstance*) override { return QorBaseUnknown_var(); }
  };
  // The reference goes in as an interface handle and the parent as a plain one, to show that both
  // are resolved to the component.
  auto* core = new Instances(QorIPLMComponent_var(sheet), layout);
  EXPECT_EQ(core->GetReference().Get(), sheet.Get());  // kept as the component
  EXPECT_EQ(core->GetParent().Get(), layout.Get());
  // Returns the counted storage; without it TearDown would report a leaked core factory.
  delete core;
  // Lives on the stack, so it does not pass through the counting operator new, and takes null for
  // both arguments.
  Instances empty(nullptr, nullptr);
  EXPECT_FALSE(empty.GetReference());
}

// Two instances of one view reference are set apart by their flags, so each listing must return
// exactly one of them.
TEST_F(ZebFactoryTest, ToolboxListsSessionAndDatabaseInstancesApart) {
  QorPLMSession session;
  QorBaseUnknown_var view = session.CreateReference("PCCMemVYNView");
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var loaded = session.CreateInstance("PCCMemVYNViewInstance", view, sheet);
  QorBaseUnknown_var stored = session.CreateInstance("PCCMemVYNViewInstance", view, sheet);
  // The second instance is made database-only; the first keeps the flags it was created with,
  // which put it in the session listing alone.
  QorPLMComponent::Of(stored)->SetLoadedInSession(false);
  QorPLMComponent::Of(stored)->SetStoredInDatabase(true);

  QorIAdpPLMIdentificator_var id = QorZebPLMComponentsToolbox::GetAdpId(view);
  ASSERT_TRUE(id);
  // The identifier leads back to the same object, not to a copy.
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindInSession(id).Get(), view.Get());
  QorListValQorBaseUnknown_var database, inSession;
  ASSERT_EQ(QorZebPLMComponentsToolbox::ListDatabaseInstances(id, database), S_OK);
  ASSERT_EQ(QorZebPLMComponentsToolbox::ListSessionInstances(QorIPLMComponent_var(view), inSession), S_OK);
  ASSERT_EQ(database.Size(), 1);
  ASSERT_EQ(inSession.Size(), 1);
  EXPECT_EQ(database[1].Get(), stored.Get());
  EXPECT_EQ(inSession[1].Get(), loaded.Get());

  QorZebTestSwitches::ListDatabaseInstances.FailAlways();
  QorZebTestSwitches::ListSessionInstances.FailAlways();
  EXPECT_EQ(QorZebPLMComponentsToolbox::ListDatabaseInstances(id, database), E_FAIL);
  EXPECT_EQ(QorZebPLMComponentsToolbox::ListSessionInstances(QorIPLMComponent_var(view), inSession), E_FAIL);
  // The switch is still set, so this also fixes the order of the checks: the argument comes first.
  EXPECT_EQ(QorZebPLMComponentsToolbox::ListDatabaseInstances(nullptr, database), E_INVALIDARG);

  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindOrOpen(bag, id, 0).Get(), view.Get());
  // Finding the component also made it a root of the bag.
  EXPECT_TRUE(bag.Contains(view));
  QorZebTestSwitches::FindOrOpen.FailAlways();
  EXPECT_FALSE(QorZebPLMComponentsToolbox::FindOrOpen(bag, id, 0));
  // A foreign object has no identifier.
  EXPECT_FALSE(QorZebPLMComponentsToolbox::GetAdpId(session.CreateForeign("TestForeignThing")));
}

// Goes through the lookup's cases: a member feature, a feature in no container, a representation
// of its own, and null.
TEST_F(ZebFactoryTest, ThePLMRepresentationOfAFeatureIsTheOwnerOfItsContainer) {
  QorPLMSession session;
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorVynFeatCont", stream);
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestRootFeature");
  QorFeatObject::Of(container)->AddMember(feature);
  // The feature has no representation itself, so the answer goes through its container to the
  // owner, the stream.
  EXPECT_EQ(QorZebPLMComponentsToolbox::GetPLMRepresentation(feature).Get(), stream.Get());
  QorBaseUnknown_var templ = QorFeatObject::CreateFeature("VYNTextTemplate");
  // Neither a representation nor a container, hence empty.
  EXPECT_FALSE(QorZebPLMComponentsToolbox::GetPLMRepresentation(templ));
  QorBaseUnknown_var rep = session.CreateRepReference("PCCMemVYNTextTemplate");
  QorFeatObject::Of(templ)->SetRepresentation(rep);
  EXPECT_EQ(QorZebPLMComponentsToolbox::GetPLMRepresentation(templ).Get(), rep.Get());
  EXPECT_FALSE(QorZebPLMComponentsToolbox::GetPLMRepresentation(QorBaseUnknown_var()));
}

}  // namespace

/// A views container over a fixed list.
class TestViewsContainer : public QorZebViewsContainerAdapter {
  QOR_DECLARE_CLASS(TestViewsContainer)
 public:
  // Static because the test reaches the extension through the holder's interface and has no object
  // of this class on which to set the list or result.
  static QorListValQorBaseUnknown_var s_views;
  static HRESULT s_result;
  HRESULT GetAllViews(QorListValQorBaseUnknown_var& oViews) override {
    // Leaves oViews untouched on failure, as the failure check on the count needs.
    if (FAILED(s_result)) return s_result;
    oViews = s_views;
    return S_OK;
  }
};
QorListValQorBaseUnknown_var TestViewsContainer::s_views;
HRESULT TestViewsContainer::s_result = S_OK;
QOR_IMPLEMENT_CLASS(TestViewsContainer, TypeOfClass_StatelessExtension, QorZebViewsContainerAdapter, "TestViewsHolder")
QOR_PLATFORM_REGISTER_BOA(QorIZebViewsContainer, TestViewsContainer)

namespace {

// Uses a list of one foreign object and one instance, so that filtering changes the size and the
// position matters.
TEST_F(ZebFactoryTest, ViewsContainerAdapterFiltersAndNumbersOverGetAllViews) {
  QorPLMSession session;
  QorBaseUnknown_var holder = session.CreateForeign("TestViewsHolder");
  QorBaseUnknown_var view = session.CreateReference("PCCMemVYNView");
  QorBaseUnknown_var instance = session.CreateInstance("PCCMemVYNViewInstance", view, holder);
  QorBaseUnknown_var foreign = session.CreateForeign("TestForeignThing");
  TestViewsContainer::s_views.RemoveAll();
  for (QorBaseUnknown* o : {foreign.Get(), instance.Get()}) TestViewsContainer::s_views.Append(QorBaseUnknown_var(o));
  // The handle asks the holder for the interface, which it answers through the extension
  // registered for TestViewsHolder.
  QorIZebViewsContainer_var container(holder);
  ASSERT_TRUE(container);
  QorListValQorBaseUnknown_var list;
  // Values that no successful call gives, so an unwritten output can be told from a written one.
  int count = -1, number = -1;
  EXPECT_EQ(container->GetNumberOfViews(count, IID_QorBaseUnknown), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(container->GetViewList(list, IID_QorIPLMComponent), S_OK);  // the foreign one answers no PLM interface
  EXPECT_EQ(list.Size(), 1);
  // Passes another interface of the instance; it is still found, at position 2 behind the foreign
  // object.
  EXPECT_EQ(container->GetViewNumber(QorIPLMComponent_var(instance), number, IID_QorBaseUnknown), S_OK);
  EXPECT_EQ(number, 2);
  // The view reference is not in the list, only its instance is.
  EXPECT_EQ(container->GetViewNumber(view, number, IID_QorBaseUnknown), S_FALSE);
  TestViewsContainer::s_result = E_UNEXPECTED;
  count = -1;
  EXPECT_EQ(container->GetNumberOfViews(count, IID_QorBaseUnknown), E_UNEXPECTED);
  // The error from GetAllViews came through unchanged and the count was not written.
  EXPECT_EQ(count, -1);
  TestViewsContainer::s_result = S_OK;
  // The static list holds references beyond the test body; left filled, they would be counted as
  // leaks in TearDown.
  TestViewsContainer::s_views.RemoveAll();
}

}  // namespace
