// The client core's DAG replace: the instances of the old component in the DAG of a component become
// instances of the new one, the installed movers run on every node once, and the call is recorded.
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"
#include "QorFailureSwitch.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A mover for these tests only: while armed it records the nodes it is called on.
bool g_moverArmed = false;
Strings g_moverNodes;
// Once added it stays installed for later tests, since AddLinkMover has no counterpart that
// removes; the flag keeps it from adding to their counts. Answering 1 for a call makes the number
// of calls visible in the moved-link count.
int TestMover(QorBaseUnknown* iNode, QorBaseUnknown*, QorBaseUnknown*) {
  if (!g_moverArmed) return 0;
  g_moverNodes.push_back(QorOMRecorder::Label(iNode));
  return 1;
}

// Builds the same small graph in a new session for each test and checks at the end that no object
// outlives it. The switches, the recorder and the mover's node list are shared by the whole
// process, so SetUp clears them before anything is built.
class DAGReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    g_moverNodes.clear();
    // Counted before the session exists, so TearDown compares with a state that holds none of the
    // fixture's objects.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    // Root ── I1 → Old
    //      ├─ S1 → Sub ── I2 → Old
    //      └─ S2 → Sub            (the same sub-reference twice)
    // Elsewhere ── I3 → Old       (outside the root's DAG)
    root = m_session->CreateReference("PCCMemVYNAnnotationSet", "Root");
    sub = m_session->CreateReference("PCCMemNMVReference", "Sub");
    elsewhere = m_session->CreateReference("PCCMemNMVReference", "Elsewhere");
    oldProduct = m_session->CreateReference("PCCMemNMVReference", "Old");
    newProduct = m_session->CreateReference("PCCMemNMVReference", "New");
    i1 = m_session->CreateInstance("PCCMemNMVInstance", oldProduct, root, "I1");
    s1 = m_session->CreateInstance("PCCMemNMVInstance", sub, root, "S1");
    s2 = m_session->CreateInstance("PCCMemNMVInstance", sub, root, "S2");
    i2 = m_session->CreateInstance("PCCMemNMVInstance", oldProduct, sub, "I2");
    i3 = m_session->CreateInstance("PCCMemNMVInstance", oldProduct, elsewhere, "I3");
  }
  void TearDown() override {
    g_moverArmed = false;
    // These handles keep components alive, so they must let go before the live objects are
    // counted; otherwise the check below would report a leak.
    for (QorBaseUnknown_var* h : {&root, &sub, &elsewhere, &oldProduct, &newProduct, &i1, &i2, &i3, &s1, &s2})
      *h = nullptr;
    m_session.reset();
    // A switch still set by a test that stopped early must not reach the next one.
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  // The argument must be a PLM component, as the result of Of is used without a check.
  static std::string ReferenceOf(QorBaseUnknown* iInstance) {
    return QorOMRecorder::Label(QorPLMComponent::Of(iInstance)->GetReference());
  }
  // Keeps the order of the reference's own list, so the tests can check order as well as
  // membership.
  static Strings InstancesOf(QorBaseUnknown* iReference) {
    QorListValQorBaseUnknown_var instances;
    QorPLMComponent::Of(iReference)->ListInstances(instances);
    Strings labels;
    for (const QorBaseUnknown_var& instance : instances) labels.push_back(QorOMRecorder::Label(instance));
    return labels;
  }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
  QorBaseUnknown_var root, sub, elsewhere, oldProduct, newProduct, i1, i2, i3, s1, s2;
};

TEST_F(DAGReplaceTest, TheInstancesOfTheOldComponentInTheDAGBecomeInstancesOfTheNewOne) {
  QorUFOServiceOutput* output = nullptr;
  EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(root, oldProduct, newProduct, &output), S_OK);
  ASSERT_TRUE(output);
  // I1 under Root and I2 under Sub make 2. S1 and S2 lead to Sub and are not moved, and although
  // both reach Sub, it is walked once, so I2 counts once.
  EXPECT_EQ(output->GetMovedLinks(), 2);
  output->Release();
  EXPECT_EQ(ReferenceOf(i1), "New");
  EXPECT_EQ(ReferenceOf(i2), "New");
  EXPECT_EQ(ReferenceOf(i3), "Old");  // outside the DAG
  EXPECT_EQ(ReferenceOf(s1), "Sub");
  EXPECT_EQ(InstancesOf(oldProduct), Strings{"I3"});
  // I1 comes first because Root's children are visited in the order they were aggregated, and I1
  // was made before S1.
  EXPECT_EQ(InstancesOf(newProduct), (Strings{"I1", "I2"}));
  EXPECT_EQ(QorOMRecorder::Texts("replace"), Strings{"ReplaceDAG(Root, Old, New)"});
}

TEST_F(DAGReplaceTest, MoversRunOnEveryNodeOnceAndCountInTheOutput) {
  QorPLMClientCoreSimulationDAGReplaceManager::AddLinkMover(&TestMover);
  QorPLMClientCoreSimulationDAGReplaceManager::AddLinkMover(&TestMover);  // once only
  g_moverArmed = true;
  QorUFOServiceOutput* output = nullptr;
  EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(root, oldProduct, newProduct, &output), S_OK);
  // A node's movers run before the walk goes below it, hence Root before Sub. Old and New are
  // absent because a re-pointed instance is not walked into.
  EXPECT_EQ(g_moverNodes, (Strings{"Root", "Sub"}));
  ASSERT_TRUE(output);
  // Two re-pointed instances plus 1 from the mover on each of Root and Sub make 4; a mover
  // installed twice would give 6.
  EXPECT_EQ(output->GetMovedLinks(), 4);
  output->Release();
}

TEST_F(DAGReplaceTest, ReplacingAComponentByItselfMovesNothing) {
  g_moverArmed = true;
  QorUFOServiceOutput* output = nullptr;
  EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(root, oldProduct, oldProduct, &output), S_OK);
  ASSERT_TRUE(output);
  EXPECT_EQ(output->GetMovedLinks(), 0);
  // The output is made even when nothing moved, so it has to be released here too.
  output->Release();
  // The walk is skipped when old and new are one component, so the mover is not called even if an
  // earlier test installed it.
  EXPECT_TRUE(g_moverNodes.empty());
  EXPECT_EQ(ReferenceOf(i1), "Old");
  EXPECT_EQ(QorOMRecorder::Texts("replace"), Strings{"ReplaceDAG(Root, Old, Old)"});
  // Without an output object the replace is done all the same.
  EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(root, oldProduct, newProduct, nullptr), S_OK);
  EXPECT_EQ(ReferenceOf(i1), "New");
}

TEST_F(DAGReplaceTest, RefusedReplacesMoveNothingAndGiveNoOutput) {
  // Holds plain pointers; the fixture's handles keep the components alive while the table is used.
  struct Case {
    const char* what;
    QorBaseUnknown* component;
    QorBaseUnknown* old;
    QorBaseUnknown* replacing;
    bool failSwitch;
    HRESULT expected;
  };
  const Case cases[] = {
      {"no component", nullptr, oldProduct, newProduct, false, E_INVALIDARG},
      {"no old", root, nullptr, newProduct, false, E_INVALIDARG},
      {"no new", root, oldProduct, nullptr, false, E_INVALIDARG},
      {"switch", root, oldProduct, newProduct, true, E_FAIL},
  };
  for (const Case& c : cases) {
    // ReplaceDAG checks its arguments before it asks the switch, so the switch case needs three
    // valid components to get that far.
    if (c.failSwitch) QorPLMReplaceTestSwitches::ReplaceDAG.FailNext();
    // A non-null marker that is never dereferenced: it shows that ReplaceDAG itself writes the
    // null.
    QorUFOServiceOutput* output = reinterpret_cast<QorUFOServiceOutput*>(0x1);
    EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(c.component, c.old, c.replacing, &output),
              c.expected)
        << c.what;
    EXPECT_EQ(output, nullptr) << c.what;
    EXPECT_EQ(ReferenceOf(i1), "Old") << c.what;
  }
  // Every call is recorded, refused ones too.
  EXPECT_EQ(QorOMRecorder::Texts("replace"), (Strings{"ReplaceDAG(null, Old, New)", "ReplaceDAG(Root, null, New)",
                                                      "ReplaceDAG(Root, Old, null)", "ReplaceDAG(Root, Old, New)"}));
}

}  // namespace
