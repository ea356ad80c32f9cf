// The feature stand-in: features, containers, slots, the feature modeler's interfaces, lifetime.
#include "LifeCycleObject.h"
#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorIContainer.h"
#include "QorISpecObject.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

namespace {

class FeatTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

TEST_F(FeatTest, AContainerHoldsItsFeaturesAndKnowsItsOwner) {
  QorPLMSession session;
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorVynFeatCont", stream, "View.1.FeatCont");
  QorBaseUnknown_var root = QorFeatObject::CreateFeature("TestRootFeature", "AuthView");
  QorBaseUnknown_var child = QorFeatObject::CreateFeature("TestChildFeature");
  QorFeatObject* box = QorFeatObject::Of(container);
  ASSERT_EQ(box->AddMember(root), S_OK);
  EXPECT_EQ(box->AddMember(root), S_FALSE);
  ASSERT_EQ(box->AddMember(child), S_OK);
  QorFeatObject::Of(child)->SetFather(root);

  QorIContainer_var asContainer(container);
  ASSERT_TRUE(asContainer);
  EXPECT_EQ(asContainer->GetContainerOwner().Get(), stream.Get());
  QorListValQorBaseUnknown_var members;
  asContainer->ListMembers(members);
  ASSERT_EQ(members.Size(), 2);
  EXPECT_EQ(QorOMRecorder::Label(members[1]), "TestRootFeature.1");

  QorISpecObject_var spec(child);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->GetFather().Get(), root.Get());
  EXPECT_EQ(spec->GetFeatContainer().Get(), container.Get());
  QorUnicodeString type;
  spec->GetSpecType(type);
  EXPECT_EQ(type, "TestChildFeature");
  EXPECT_FALSE(QorIContainer_var(child));
  EXPECT_FALSE(QorISpecObject_var(container));
  EXPECT_EQ(box->FindMember("AuthView").Get(), root.Get());
}

TEST_F(FeatTest, SlotsAndMembersGoWhenTheFeatureIsRemoved) {
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorVynFeatCont", nullptr);
  QorBaseUnknown_WR weak;
  {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestRootFeature");
    weak = feature;
    QorFeatObject::Of(container)->AddMember(feature);
    QorFeatObject::Of(container)->SetSlot("CoreViewFeature", feature);
  }
  EXPECT_FALSE(weak.IsNull());
  EXPECT_EQ(QorFeatObject::Of(container)->RemoveMember(weak.Get()), S_OK);
  EXPECT_TRUE(weak.IsNull());
  EXPECT_FALSE(QorFeatObject::Of(container)->GetSlot("CoreViewFeature"));
}

TEST_F(FeatTest, AFeatureListsItsChildFeaturesInOrderAndHoldsThem) {
  QorBaseUnknown_var root = QorFeatObject::CreateFeature("TestRootFeature");
  QorBaseUnknown_var other = QorFeatObject::CreateFeature("TestRootFeature");
  QorBaseUnknown_WR second;
  QorBaseUnknown_var first = QorFeatObject::CreateFeature("TestChildFeature");
  QorFeatObject* parent = QorFeatObject::Of(root);
  ASSERT_EQ(parent->AddChildFeature(first), S_OK);
  EXPECT_EQ(parent->AddChildFeature(first), S_FALSE);
  {
    QorBaseUnknown_var child = QorFeatObject::CreateFeature("TestChildFeature");
    second = child;
    ASSERT_EQ(parent->AddChildFeature(child), S_OK);
  }
  EXPECT_FALSE(second.IsNull());  // the list holds its children
  QorListValQorBaseUnknown_var children;
  ASSERT_EQ(QorISpecObjectChildren_var(root)->ListChildren(children), S_OK);
  ASSERT_EQ(children.Size(), 2);
  EXPECT_EQ(children[1].Get(), first.Get());
  EXPECT_EQ(children[2].Get(), second.Get().Get());
  EXPECT_EQ(QorISpecObject_var(first)->GetFather().Get(), root.Get());
  // A feature cannot hold itself or a father of its own; a child moved elsewhere leaves its father.
  EXPECT_EQ(QorFeatObject::Of(first)->AddChildFeature(root), E_INVALIDARG);
  EXPECT_EQ(parent->AddChildFeature(root), E_INVALIDARG);
  EXPECT_EQ(parent->AddChildFeature(QorFeatObject::CreateContainer("QorFeatContainer", nullptr)), E_INVALIDARG);
  ASSERT_EQ(QorFeatObject::Of(other)->AddChildFeature(first), S_OK);
  EXPECT_EQ(parent->ChildFeatures().Size(), 1);
  EXPECT_EQ(QorISpecObject_var(first)->GetFather().Get(), other.Get());
  EXPECT_EQ(parent->RemoveChildFeature(first), S_FALSE);
  // Removed, the last holder gone, the child goes; a failing listing lists nothing.
  children.RemoveAll();
  EXPECT_EQ(parent->RemoveChildFeature(second.Get()), S_OK);
  EXPECT_TRUE(second.IsNull());
  QorFeatTestSwitches::ListChildren.FailNext(1);
  QorListValQorBaseUnknown_var none;
  EXPECT_EQ(QorISpecObjectChildren_var(other)->ListChildren(none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  QorFeatTestSwitches::ResetAll();
}

TEST_F(FeatTest, AFeatureCanWithholdTheSpecObjectInterface) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestRootFeature");
  QorFeatObject::Of(feature)->Withhold(IID_QorISpecObject);
  EXPECT_FALSE(QorISpecObject_var(feature));
}

TEST_F(FeatTest, TheLifeCycleRemovesAFeatureOnlyForFlagZero) {
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorFeatFeature");
  ASSERT_EQ(QorFeatObject::Of(container)->AddMember(feature), S_OK);
  LifeCycleObject_var lifeCycle(feature);
  ASSERT_TRUE(lifeCycle);
  for (int flag : {1, 2, -1}) {
    EXPECT_EQ(lifeCycle->Remove(flag), S_FALSE) << flag;
    EXPECT_EQ(QorFeatObject::Of(container)->Members().Size(), 1) << flag;
  }
  EXPECT_EQ(lifeCycle->Remove(0), S_OK);
  EXPECT_EQ(QorFeatObject::Of(container)->Members().Size(), 0);
  EXPECT_EQ(lifeCycle->Remove(0), S_FALSE);  // in no container any more
}
}  // namespace
