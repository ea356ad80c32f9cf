// The client core's relation browsing (recorded relations, providers, filters, snapshots), the base
// entities and connections of the PLM modeler core, and the navigation of product references.
#include "QorOmbRelationalBrowseServices.h"
#include "PLMModelerCoreServices.h"
#include "QorFailureSwitch.h"
#include "QorIPLMClientCoreConnection.h"
#include "QorIPLMComponent.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMProductNavigation.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A provider for these tests only: while it is armed, it gives one "Provided" relation from the
// armed source to the armed target. Providers stay installed for the whole process.
QorBaseUnknown_WR g_providedFrom;
QorBaseUnknown_WR g_providedTo;
void TestProvider(QorBaseUnknown* iTarget, std::vector<QorOmbRelationRecord>& ioRelations) {
  QorBaseUnknown_var to = g_providedTo.Get();
  QorBaseUnknown_var from = g_providedFrom.Get();
  if (to && from && to.Get() == iTarget) ioRelations.push_back({QorUnicodeString("Provided"), from});
}

class RelationBrowseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    QorOmbRelationalBrowseServices::ForgetRecordedRelations();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    target = m_session->CreateReference("PCCMemVYNAnnotationSet");
    other = m_session->CreateReference("PCCMemVYNAnnotationSet");
    layout = m_session->CreateReference("PCCMemVYNLayout");
    connection1 = m_session->CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", layout);
    connection2 = m_session->CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", layout);
  }
  void TearDown() override {
    g_providedFrom.Reset();
    g_providedTo.Reset();
    QorOmbRelationalBrowseServices::ForgetRecordedRelations();
    target = other = layout = connection1 = connection2 = nullptr;
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }

  /// "<name> <- <other end>" of every relation of the snapshot of the object; "no snapshot" when none.
  static Strings Browse(QorBaseUnknown* iObject, const QorOmbRelationsFilter* iFilter) {
    QorIPLMComponent_var component(iObject);
    std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
        QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, iFilter));
    if (!snapshot) return {"no snapshot"};
    Strings relations;
    while (QorIOmbRelation* relation = snapshot->Next()) {
      QorUnicodeString name;
      QorBaseUnknown_var from;
      EXPECT_EQ(relation->GetRelationName(name), S_OK);
      EXPECT_EQ(relation->GetOtherEnd(from), S_OK);
      relations.push_back(name.str() + " <- " + QorOMRecorder::Label(from));
      relation->Release();
    }
    EXPECT_EQ(snapshot->Next(), nullptr);  // stays at the end
    return relations;
  }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
  QorBaseUnknown_var target, other, layout, connection1, connection2;
};

const QorUnicodeString kPresentation("VYNIsAPresentationOf");

TEST_F(RelationBrowseTest, RecordedRelationsPointAtTheirTargetInRecordOrderAndEachOnce) {
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection2, target), S_OK);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target), S_OK);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target), S_FALSE);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation("Default", layout, target), S_OK);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, other), S_OK);

  EXPECT_EQ(Browse(target, nullptr),
            (Strings{"VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.2",
                     "VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.1", "Default <- Layout.1"}));
  QorOmbRelationsFilter presentations(QorOmbRelationFilterOnName, kPresentation);
  EXPECT_EQ(Browse(target, &presentations), (Strings{"VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.2",
                                                     "VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.1"}));
  EXPECT_EQ(Browse(other, &presentations), Strings{"VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.1"});
  EXPECT_EQ(Browse(layout, nullptr), Strings{});
  // An interface pointer of the target stands for its component.
  QorIPLMComponent_var asComponent(target);
  EXPECT_EQ(Browse(asComponent, &presentations).size(), 2u);
}

TEST_F(RelationBrowseTest, FiltersLetThroughOnlyTheirNameAndAnUnknownAttributeNothing) {
  QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target);
  QorOmbRelationalBrowseServices::AddRelation("VYN_ViewSetLink", layout, target);
  struct Case {
    int attribute;
    const char* value;
    Strings expected;
  };
  const Case cases[] = {
      {QorOmbRelationFilterOnName, "VYN_ViewSetLink", {"VYN_ViewSetLink <- Layout.1"}},
      {QorOmbRelationFilterOnName, "vynisapresentationof", {}},
      {QorOmbRelationFilterOnName, "", {}},
      {7, "VYNIsAPresentationOf", {}},
  };
  for (const Case& c : cases) {
    QorOmbRelationsFilter filter(c.attribute, c.value);
    EXPECT_EQ(filter.GetAttribute(), c.attribute);
    EXPECT_EQ(filter.GetValue(), c.value);
    EXPECT_EQ(Browse(target, &filter), c.expected) << c.attribute << " " << c.value;
  }
}

TEST_F(RelationBrowseTest, RemovedRelationsAndRelationsWhoseEndIsGoneAreLeftOut) {
  QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target);
  QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection2, target);
  EXPECT_EQ(QorOmbRelationalBrowseServices::RemoveRelation(kPresentation, connection1, target), S_OK);
  EXPECT_EQ(QorOmbRelationalBrowseServices::RemoveRelation(kPresentation, connection1, target), S_FALSE);
  EXPECT_EQ(QorOmbRelationalBrowseServices::RemoveRelation("Other", connection2, target), S_FALSE);
  EXPECT_EQ(Browse(target, nullptr), Strings{"VYNIsAPresentationOf <- AnnotatedVynLayoutCnt.2"});

  // The other end goes: the relation is gone with it.
  m_session->Delete(connection2);
  connection2 = nullptr;
  EXPECT_EQ(Browse(target, nullptr), Strings{});
}

TEST_F(RelationBrowseTest, ARelationOfASnapshotNoLongerGivesAnOtherEndThatWentAfterwards) {
  QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target);
  std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(QorIPLMComponent_var(target), nullptr));
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->Size(), 1);
  m_session->Delete(connection1);
  connection1 = nullptr;
  QorIOmbRelation* next = snapshot->Next();
  ASSERT_TRUE(next);
  QorIOmbRelation_var relation(next);
  next->Release();  // the handle holds it now
  QorBaseUnknown_var from;
  EXPECT_EQ(relation->GetOtherEnd(from), S_FALSE);
  EXPECT_FALSE(from);
}

TEST_F(RelationBrowseTest, ProvidersAddTheirRelationsAfterTheRecordedOnesAndPassTheFilter) {
  QorOmbRelationalBrowseServices::AddRelationProvider(&TestProvider);
  QorOmbRelationalBrowseServices::AddRelationProvider(&TestProvider);  // once only
  g_providedFrom = connection2;
  g_providedTo = target;
  QorOmbRelationalBrowseServices::AddRelation("Provided", connection1, target);
  EXPECT_EQ(Browse(target, nullptr),
            (Strings{"Provided <- AnnotatedVynLayoutCnt.1", "Provided <- AnnotatedVynLayoutCnt.2"}));
  QorOmbRelationsFilter filter(QorOmbRelationFilterOnName, kPresentation);
  EXPECT_EQ(Browse(target, &filter), Strings{});
}

TEST_F(RelationBrowseTest, FailuresOfTheBrowseAndOfTheRelationsAreReported) {
  QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, target);
  EXPECT_EQ(QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(nullptr, nullptr), nullptr);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, nullptr, target), E_INVALIDARG);
  EXPECT_EQ(QorOmbRelationalBrowseServices::AddRelation(kPresentation, connection1, nullptr), E_INVALIDARG);
  EXPECT_EQ(QorOmbRelationalBrowseServices::RemoveRelation(kPresentation, nullptr, target), E_INVALIDARG);

  QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.FailNext();
  EXPECT_EQ(Browse(target, nullptr), Strings{"no snapshot"});

  std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(QorIPLMComponent_var(target), nullptr));
  ASSERT_TRUE(snapshot);
  QorIOmbRelation* relation = snapshot->Next();
  ASSERT_TRUE(relation);
  QorOmbRelationTestSwitches::GetRelationName.FailNext();
  QorOmbRelationTestSwitches::GetOtherEnd.FailNext();
  QorUnicodeString name("kept");
  QorBaseUnknown_var from(layout);
  EXPECT_EQ(relation->GetRelationName(name), E_FAIL);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(relation->GetOtherEnd(from), E_FAIL);
  EXPECT_FALSE(from);
  // The next calls succeed again.
  EXPECT_EQ(relation->GetRelationName(name), S_OK);
  EXPECT_EQ(name, "VYNIsAPresentationOf");
  EXPECT_EQ(relation->GetOtherEnd(from), S_OK);
  EXPECT_EQ(from.Get(), connection1.Get());
  relation->Release();
}

// ---- base entities and connections ------------------------------------------------------------

TEST_F(RelationBrowseTest, TheBaseEntityOfAConnectionGivesTheComponentThatHoldsIt) {
  void* entity = nullptr;
  EXPECT_EQ(
      PLMModelerCoreServices::GetBaseEntity(connection1, "VYNModeler03", IID_QorIPLMClientCoreConnection, &entity),
      S_OK);
  ASSERT_TRUE(entity);
  QorIPLMClientCoreConnection_var connection(static_cast<QorBaseUnknown*>(entity));
  static_cast<QorBaseUnknown*>(entity)->Release();
  QorBaseUnknown_var holder;
  EXPECT_EQ(connection->GetComponent(holder), S_OK);
  EXPECT_EQ(holder.Get(), layout.Get());

  QorPLMConnectionTestSwitches::GetComponent.FailNext();
  EXPECT_EQ(connection->GetComponent(holder), E_FAIL);
  EXPECT_FALSE(holder);

  // A connection without father.
  QorBaseUnknown_var loose = m_session->CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", nullptr);
  QorIPLMClientCoreConnection_var looseConnection(loose);
  ASSERT_TRUE(looseConnection);
  EXPECT_EQ(looseConnection->GetComponent(holder), S_FALSE);
  EXPECT_FALSE(holder);
}

TEST_F(RelationBrowseTest, BaseEntitiesAreRefusedForWhatIsNoModelerEntityOrDoesNotAnswer) {
  QorBaseUnknown_var foreign = m_session->CreateForeign("PCCMemSomething");
  QorBaseUnknown_var withholding = m_session->CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", layout);
  QorPLMComponent::Of(withholding)->Withhold(IID_QorIPLMClientCoreConnection);
  struct Case {
    const char* what;
    QorBaseUnknown* object;
    const char* modeler;
    HRESULT expected;
  };
  const Case cases[] = {
      {"null object", nullptr, "VYNModeler03", E_INVALIDARG},
      {"empty modeler name", connection1, "", E_INVALIDARG},
      {"foreign component", foreign, "VYNModeler03", E_FAIL},
      {"a reference is no connection", layout, "VYNModeler03", E_NOINTERFACE},
      {"withheld", withholding, "VYNModeler03", E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    void* entity = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(PLMModelerCoreServices::GetBaseEntity(c.object, c.modeler, IID_QorIPLMClientCoreConnection, &entity),
              c.expected)
        << c.what;
    EXPECT_EQ(entity, nullptr) << c.what;
  }
  EXPECT_EQ(
      PLMModelerCoreServices::GetBaseEntity(connection1, "VYNModeler03", IID_QorIPLMClientCoreConnection, nullptr),
      E_INVALIDARG);
  QorPLMConnectionTestSwitches::GetBaseEntity.FailNext();
  void* entity = nullptr;
  EXPECT_EQ(
      PLMModelerCoreServices::GetBaseEntity(connection1, "VYNModeler03", IID_QorIPLMClientCoreConnection, &entity),
      E_FAIL);
  EXPECT_EQ(entity, nullptr);
}

// ---- product references ---------------------------------------------------------------------------

TEST_F(RelationBrowseTest, ProductReferencesAnswerTheirNavigation) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var part = m_session->CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var instance = m_session->CreateInstance("PCCMemNMVInstance", part, product);
  QorIPLMNavReference_var navigation(product);
  ASSERT_TRUE(navigation);
  EXPECT_FALSE(QorIPLMNavReference_var(layout));  // the library answers for its own types

  QorListPtrQorIPLMNavEntity children;
  EXPECT_EQ(navigation->ListChildren(children, 0, nullptr), S_OK);
  EXPECT_EQ(children.Size(), 0);  // product instances answer no navigation entity here
  const int wrongKinds[] = {1, 4};
  EXPECT_EQ(navigation->ListChildren(children, 2, wrongKinds), E_INVALIDARG);
  EXPECT_EQ(navigation->ListChildren(children, -1, nullptr), E_INVALIDARG);
  EXPECT_EQ(navigation->ListChildren(children, 1, nullptr), E_INVALIDARG);
  QorListPtrQorIPLMNavInstance instances;
  EXPECT_EQ(QorIPLMNavReference_var(part)->ListNavInstances(instances), S_OK);
  EXPECT_EQ(instances.Size(), 0);
  EXPECT_EQ(navigation->ListOccurrences(nullptr, children), E_NOTIMPL);

  QorBaseUnknown_var withholding = m_session->CreateReference("PCCMemNMVReference");
  QorPLMComponent::Of(withholding)->Withhold(IID_QorIPLMNavReference);
  EXPECT_FALSE(QorIPLMNavReference_var(withholding));
}

}  // namespace
