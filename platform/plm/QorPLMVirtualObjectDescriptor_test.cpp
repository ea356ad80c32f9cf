// The client core's virtual-object descriptor and the comparison of PLM identifiers.
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorIVynPLMReference.h"
#include "QorPLMIdentifierServices.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a session of its own with a root, a representation instanced under that root, a
// leaf and a foreign component to serve as target. The handles keep the components alive, so a
// descriptor's weak entries stay readable until a test lets go on purpose.
class PLMDescriptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    // Counted before the session exists, so that the check in TearDown covers the session's own
    // components too.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    m_root = m_session->CreateReference("PCCMemTestRoot");
    m_rep = m_session->CreateRepReference("PCCMemTestRep");
    m_repInstance = m_session->CreateRepInstance("PCCMemTestRepInstance", m_rep, m_root);
    m_leaf = m_session->CreateReference("PCCMemTestLeaf");
    m_target = m_session->CreateForeign("PCCMemTestTarget");
  }
  void TearDown() override {
    // The handles go first and the session second, because either can keep a component alive;
    // counting before both are gone would report leaks that are not there.
    m_root = m_rep = m_repInstance = m_leaf = m_target = nullptr;
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  PLMIOmbVirtualObjectDescriptor_var Path(std::initializer_list<QorBaseUnknown*> iObjects) {
    QorListValQorBaseUnknown_var list;
    for (QorBaseUnknown* o : iObjects) list.Append(o);
    return QorPLMVirtualObjectDescriptor::Create(list);
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
  QorBaseUnknown_var m_root, m_rep, m_repInstance, m_leaf, m_target;
};

TEST_F(PLMDescriptorTest, ThePathGivesRootIntermediatesLeafTargetAndPLMObject) {
  // Four entries with one null leave root, representation instance and leaf, so exactly one
  // component lies between the ends.
  PLMIOmbVirtualObjectDescriptor_var handle = Path({m_root, m_repInstance, m_leaf, nullptr});
  QorPLMVirtualObjectDescriptor* d = QorPLMVirtualObjectDescriptor::Of(handle);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CountDesignated(), 3);  // the null entry is skipped
  QorBaseUnknown_var out;
  EXPECT_EQ(d->GetRootComponent(out), S_OK);
  EXPECT_EQ(out.Get(), m_root.Get());
  EXPECT_EQ(d->GetLeafComponent(out), S_OK);
  EXPECT_EQ(out.Get(), m_leaf.Get());
  EXPECT_EQ(d->GetPLMObject(out), S_OK);
  EXPECT_EQ(out.Get(), m_leaf.Get());
  EXPECT_EQ(d->GetRepInstance(out), S_OK);
  EXPECT_EQ(out.Get(), m_repInstance.Get());
  QorListValQorBaseUnknown_var between;
  EXPECT_EQ(d->ListIntermediateComponents(between), S_OK);
  ASSERT_EQ(between.Size(), 1);
  // These lists count from 1, so between[1] is the single entry.
  EXPECT_EQ(between[1].Get(), m_repInstance.Get());
  EXPECT_EQ(d->GetTargetObject(IID_QorIVynPLMReference, out), S_OK);  // the leaf is the target
  EXPECT_TRUE(out);
  EXPECT_EQ(d->CompleteDescriptor(), S_OK);
  EXPECT_EQ(d->CheckValidity(), S_OK);
  EXPECT_EQ(handle->GetDescribedObject().Get(), m_leaf.Get());

  // A target after the leaf: it is the described object; the PLM object stays the leaf.
  PLMIOmbVirtualObjectDescriptor_var withTarget = Path({m_root, m_leaf, m_target});
  // d is a bare pointer and holds nothing; withTarget must stay in scope while it is used.
  d = QorPLMVirtualObjectDescriptor::Of(withTarget);
  EXPECT_EQ(withTarget->GetDescribedObject().Get(), m_target.Get());
  EXPECT_EQ(d->GetPLMObject(out), S_OK);
  EXPECT_EQ(out.Get(), m_target.Get());  // a foreign component of the session is a PLM component too
  // The target is loaded but lacks the interface, hence E_NOINTERFACE and not the E_FAIL kept for
  // a target that is gone.
  EXPECT_EQ(d->GetTargetObject(IID_QorIVynPLMReference, out), E_NOINTERFACE);
  EXPECT_EQ(d->GetRepInstance(out), S_FALSE);
}

TEST_F(PLMDescriptorTest, ADescriptorNeverKeepsItsObjectsAndTellsWhenOneIsGone) {
  PLMIOmbVirtualObjectDescriptor_var handle = Path({m_root, m_leaf});
  QorPLMVirtualObjectDescriptor* d = QorPLMVirtualObjectDescriptor::Of(handle);
  // Deleting takes the leaf out of the session, and clearing m_leaf drops the fixture's own hold;
  // after both, the weak entry reads null.
  m_session->Delete(m_leaf);
  m_leaf = nullptr;
  EXPECT_FALSE(handle->GetDescribedObject());
  EXPECT_EQ(d->CheckValidity(), E_FAIL);
  QorBaseUnknown_var out;
  EXPECT_EQ(d->GetPLMObject(out), E_FAIL);
  EXPECT_FALSE(out);
  EXPECT_EQ(d->GetLeafComponent(out), S_OK);  // the root is the last component left
  // The gone leaf keeps its place as a null entry: two designated, two listed, so positions do not
  // shift.
  EXPECT_EQ(d->GetDesignatedObjects().Size(), 2);

  PLMIOmbVirtualObjectDescriptor_var empty = QorPLMVirtualObjectDescriptor::Create(QorListValQorBaseUnknown_var());
  d = QorPLMVirtualObjectDescriptor::Of(empty);
  EXPECT_EQ(d->CheckValidity(), E_FAIL);
  EXPECT_EQ(d->GetPLMObject(out), E_FAIL);
  EXPECT_EQ(d->CompleteDescriptor(), E_FAIL);
  EXPECT_EQ(d->SetDesignatedObjects(QorListValQorBaseUnknown_var()), E_INVALIDARG);
  EXPECT_EQ(QorPLMVirtualObjectDescriptor::Of(m_root), nullptr);
}

TEST_F(PLMDescriptorTest, TheSwitchesFailTheirOperations) {
  PLMIOmbVirtualObjectDescriptor_var handle = Path({m_leaf});
  QorPLMVirtualObjectDescriptor* d = QorPLMVirtualObjectDescriptor::Of(handle);
  // FailNext without a count fails a single call, so the second CheckValidity already succeeds.
  QorPLMVirtualObjectDescriptor::CheckValiditySwitch.FailNext();
  EXPECT_EQ(d->CheckValidity(), E_FAIL);
  EXPECT_EQ(d->CheckValidity(), S_OK);
  QorPLMVirtualObjectDescriptor::GetPLMObjectSwitch.FailNext();
  QorBaseUnknown_var out;
  EXPECT_EQ(d->GetPLMObject(out), E_FAIL);
  EXPECT_FALSE(out);
}

TEST_F(PLMDescriptorTest, IdentifiersCompareByTheObjectTheyName) {
  QorIAdpPLMIdentificator_var a = QorPLMMakeIdentificator("PLMID-1"), a2 = QorPLMMakeIdentificator("PLMID-1"),
                              b = QorPLMMakeIdentificator("PLMID-2");
  // Starts at 9, which is neither answer, so a write by Compare shows; the refused calls below
  // must leave it at 9.
  unsigned char same = 9;
  EXPECT_EQ(QorPLMIdentifierServices::Compare(a, a2, same), S_OK);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(QorPLMIdentifierServices::Compare(a, b, same), S_FALSE);
  EXPECT_EQ(same, 0);
  same = 9;
  EXPECT_EQ(QorPLMIdentifierServices::Compare(a, nullptr, same), E_INVALIDARG);
  EXPECT_EQ(QorPLMIdentifierServices::Compare(nullptr, a, same), E_INVALIDARG);
  // m_root is a live object but no identifier, and is refused just like a null.
  EXPECT_EQ(QorPLMIdentifierServices::Compare(a, m_root, same), E_INVALIDARG);
  EXPECT_EQ(same, 9);
  QorPLMIdentifierServices::CompareSwitch.FailNext();
  EXPECT_EQ(QorPLMIdentifierServices::Compare(a, a2, same), E_FAIL);
}

}  // namespace
