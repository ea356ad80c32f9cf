// The client core's stored order of the children of a reference: listing them as specialised
// entities and moving them to a new order; and the interfaces of reorder, configuration filters and
// macro-modeler access.
#include "QorPLMClientCoreChildren.h"
#include "PLMIMacroModelerAccess.h"
#include "PLMIReorderPersistent.h"
#include "PLMModelerPerformCloneAdapter2.h"
#include "QorFailureSwitch.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"
#include "QorString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entities = QorListPtr<QorIPLMClientCoreSpecializedEntity>;
using Strings = std::vector<std::string>;

class ChildrenOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    layout = m_session->CreateReference("PCCMemVYNLayout");
    sheet = m_session->CreateReference("PCCMemVYNSheet");
    for (int i = 0; i < 3; ++i) instances.push_back(m_session->CreateInstance("PCCMemVYNSheetInstance", sheet, layout));
    stream = m_session->CreateRepReference("PCCMemVYNStream");
    streamInstance = m_session->CreateRepInstance("PCCMemVYNStreamInstance", stream, layout);
  }
  void TearDown() override {
    layout = sheet = stream = streamInstance = nullptr;
    instances.clear();
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  // The list's entries as labels ("null" for a null entry); releases every entry.
  static Strings Drain(Entities& ioList) {
    Strings labels;
    for (QorIPLMClientCoreSpecializedEntity* entry : ioList) {
      labels.push_back(QorOMRecorder::Label(entry));
      if (entry) entry->Release();
    }
    ioList.RemoveAll();
    return labels;
  }
  // Entities of the objects, each with a reference (null stays null).
  static Entities EntitiesOf(const std::vector<QorBaseUnknown*>& iObjects) {
    Entities list;
    for (QorBaseUnknown* object : iObjects)
      list.Append(object ? QorQueryInterface<QorIPLMClientCoreSpecializedEntity>(object) : nullptr);
    return list;
  }
  Strings Stored() {
    QorListValQorBaseUnknown_var children;
    QorPLMComponent::Of(layout)->ListChildren(QorPLMCoreType::Instance, children);
    Strings labels;
    for (const QorBaseUnknown_var& child : children) labels.push_back(QorOMRecorder::Label(child));
    return labels;
  }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
  QorBaseUnknown_var layout, sheet, stream, streamInstance;
  std::vector<QorBaseUnknown_var> instances;
};

TEST_F(ChildrenOrderTest, TheChildrenOfOneCoreTypeAreListedAsSpecialisedEntitiesInStoredOrder) {
  Entities listed;
  EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(layout, listed, 7, QorPLMCoreType::Instance, 9), S_OK);
  EXPECT_EQ(Drain(listed), (Strings{"SheetInstance.1", "SheetInstance.2", "SheetInstance.3"}));
  const QorPLMClientCoreChildren::ListArguments asked = QorPLMClientCoreChildren::LastListArguments();
  EXPECT_EQ(asked.firstFlag, 7);
  EXPECT_EQ(asked.coreType, QorPLMCoreType::Instance);
  EXPECT_EQ(asked.lastFlag, 9);
  EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(layout, listed, 1, QorPLMCoreType::RepInstance, 1), S_OK);
  EXPECT_EQ(Drain(listed), (Strings{"StreamInstance.1"}));

  // A null entry of the graph stays a null entry; a child that is no specialised entity is left out.
  QorPLMComponent::Of(layout)->AppendChildEntry(QorPLMCoreType::Instance, nullptr);
  QorBaseUnknown_var hidden = m_session->CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
  QorPLMComponent::Of(hidden)->Withhold(IID_QorIPLMClientCoreSpecializedEntity);
  EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(layout, listed, 1, QorPLMCoreType::Instance, 1), S_OK);
  EXPECT_EQ(Drain(listed), (Strings{"SheetInstance.1", "SheetInstance.2", "SheetInstance.3", "null"}));
  EXPECT_TRUE(QorOMRecorder::Events().empty()) << "a listing records nothing";
}

TEST_F(ChildrenOrderTest, AListingIsRefusedForOtherCoreTypesObjectsThatAreNoReferencesAndByItsSwitch) {
  Entities listed;
  for (int coreType : {0, 2, 4, -1}) {
    EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(layout, listed, 1, coreType, 1), E_INVALIDARG) << coreType;
  }
  for (QorBaseUnknown* object : {static_cast<QorBaseUnknown*>(nullptr), instances[0].Get(), streamInstance.Get(),
                                 m_session->CreateForeign("PCCMemForeign").Get()}) {
    EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(object, listed, 1, 1, 1), E_INVALIDARG);
  }
  QorPLMClientCoreChildren::ListSwitch.FailNext();
  EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(layout, listed, 1, 1, 1), E_FAIL);
  EXPECT_EQ(listed.Size(), 0);
  EXPECT_EQ(QorPLMClientCoreChildren::ListChildren(stream, listed, 1, 1, 1), S_OK) << "a representation reference";
  EXPECT_EQ(listed.Size(), 0);
}

TEST_F(ChildrenOrderTest, AReorderGivesThePlacesOfTheFirstListToTheSecondInItsOrder) {
  struct Case {
    std::vector<int> moved, newOrder;  // indexes of the instances
    Strings stored;
  };
  const Case cases[] = {
      {{0, 2}, {2, 0}, {"SheetInstance.3", "SheetInstance.2", "SheetInstance.1"}},
      {{0, 1, 2}, {1, 2, 0}, {"SheetInstance.2", "SheetInstance.3", "SheetInstance.1"}},
      {{1}, {1}, {"SheetInstance.1", "SheetInstance.2", "SheetInstance.3"}},
      // The first list's own order does not matter: its children's places are taken in stored order.
      {{2, 1}, {2, 1}, {"SheetInstance.1", "SheetInstance.3", "SheetInstance.2"}},
      {{2, 1}, {1, 2}, {"SheetInstance.1", "SheetInstance.2", "SheetInstance.3"}},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    std::vector<QorBaseUnknown*> moved, newOrder;
    for (int i : test.moved) moved.push_back(instances[i]);
    for (int i : test.newOrder) newOrder.push_back(instances[i]);
    Entities first = EntitiesOf(moved), second = EntitiesOf(newOrder);
    EXPECT_EQ(QorPLMClientCoreChildren::ReorderChildren(layout, first, second, 5), S_OK);
    EXPECT_EQ(QorPLMClientCoreChildren::LastReorderFlag(), 5);
    EXPECT_EQ(Stored(), test.stored);
    std::string recorded = "ReorderChildren(Layout.1: ";
    for (std::size_t i = 0; i < test.stored.size(); ++i) recorded += (i ? ", " : "") + test.stored[i];
    EXPECT_EQ(QorOMRecorder::Texts("plm"), (Strings{recorded + ")"}));
    // The other children and every father link are untouched.
    Entities reps;
    QorPLMClientCoreChildren::ListChildren(layout, reps, 1, QorPLMCoreType::RepInstance, 1);
    EXPECT_EQ(Drain(reps), (Strings{"StreamInstance.1"}));
    for (const QorBaseUnknown_var& instance : instances)
      EXPECT_EQ(QorPLMComponent::Of(instance)->GetFather().Get(), layout.Get());
    Drain(first);
    Drain(second);
  }
}

TEST_F(ChildrenOrderTest, AReorderOfListsThatDoNotHoldTheSameChildrenMovesNothing) {
  QorBaseUnknown_var otherLayout = m_session->CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var elsewhere = m_session->CreateInstance("PCCMemVYNSheetInstance", sheet, otherLayout);
  QorBaseUnknown* a = instances[0];
  QorBaseUnknown* b = instances[1];
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown*> moved, newOrder;
  };
  const Case cases[] = {
      {"empty lists", {}, {}},
      {"sizes differ", {a, b}, {b}},
      {"other children", {a}, {b}},
      {"a child twice", {a, a}, {a, a}},
      {"a null entry", {a, nullptr}, {nullptr, a}},
      {"a child of another reference", {a, elsewhere}, {elsewhere, a}},
      {"children of two core types", {a, streamInstance}, {streamInstance, a}},
  };
  for (const Case& test : cases) {
    Entities first = EntitiesOf(test.moved), second = EntitiesOf(test.newOrder);
    EXPECT_EQ(QorPLMClientCoreChildren::ReorderChildren(layout, first, second, 1), E_INVALIDARG) << test.what;
    Drain(first);
    Drain(second);
  }
  Entities first = EntitiesOf({a, b}), second = EntitiesOf({b, a});
  EXPECT_EQ(QorPLMClientCoreChildren::ReorderChildren(instances[2], first, second, 1), E_INVALIDARG);
  QorPLMClientCoreChildren::ReorderSwitch.FailNext();
  EXPECT_EQ(QorPLMClientCoreChildren::ReorderChildren(layout, first, second, 1), E_FAIL);
  Drain(first);
  Drain(second);
  EXPECT_EQ(Stored(), (Strings{"SheetInstance.1", "SheetInstance.2", "SheetInstance.3"}));
  EXPECT_TRUE(QorOMRecorder::Texts("plm").empty());
}

TEST_F(ChildrenOrderTest, ModelerInstancesAreSpecialisedEntitiesOfTheirLateType) {
  QorIPLMClientCoreSpecializedEntity_var entity(instances[0]);
  ASSERT_TRUE(entity);
  QorUnicodeString type;
  EXPECT_EQ(entity->GetSpecializedType(type), S_OK);
  EXPECT_EQ(type, "PCCMemVYNSheetInstance");
  QorBaseUnknown* found = reinterpret_cast<QorBaseUnknown*>(0x1);
  EXPECT_EQ(entity->LookupByKeyText("PRODUCT", found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(QorIPLMClientCoreSpecializedEntity_var(streamInstance)) << "representation instances too";
  EXPECT_FALSE(QorIPLMClientCoreSpecializedEntity_var(m_session->CreateForeign("PCCMemVYNSheetInstanceX")));
}

// ---- interfaces of reorder, configuration filters and macro-modeler access --------------------------

TEST(PlmPersistenceInterfaces, AreRegisteredWithDistinctIdentifiers) {
  const IID* ids[] = {&IID_PLMIReorderPersistent, &IID_QorICfgFilterableModelerDelegation, &IID_PLMIMacroModelerAccess};
  for (const IID* id : ids) {
    QorMetaClass* meta = QorOMMeta::FindInterface(*id);
    ASSERT_TRUE(meta);
    EXPECT_TRUE(meta->IsInterface());
    for (const IID* other : ids)
      if (other != id) EXPECT_NE(*id, *other);
  }
  EXPECT_STREQ(PLMIReorderPersistent::ClassName(), "PLMIReorderPersistent");
  EXPECT_STREQ(PLMModelerPerformCloneAdapter2::MetaObject()->GetBase()->GetName(),
               "QorICfgFilterableModelerDelegation");
  EXPECT_EQ(QorString("VYNModeler"), "VYNModeler");
  EXPECT_NE(QorString("VYNModeler"), QorString("Other"));
  EXPECT_EQ(QorString(nullptr).GetLengthInChar(), 0);
}

}  // namespace
