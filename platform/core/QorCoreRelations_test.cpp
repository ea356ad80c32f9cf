// What the core's data gives to the client core: the presentation relations of annotated-layout
// connections, the move of connection targets in a DAG replace, and the data version of annotation
// sets.
#include "QorCoreRelations.h"
#include "QorCoreAnnotationSetData.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorIPLMComponent.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreContainers.h"
#include "QorOMRecorder.h"
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each test starts with two layouts and two annotation sets in a new session, with the switches
// reset and the recorder empty. As in a real session the objects refer to each other, so TearDown
// also checks that none of them outlives the session.
class CoreRelationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    // The order of these calls fixes the labels the tests compare: layout1 becomes "Layout.1",
    // layout2 "Layout.2" and annotationSet "AnnotationSet.1".
    layout1 = Build<QorVynCoreLayoutFactory>();
    layout2 = Build<QorVynCoreLayoutFactory>();
    annotationSet = Build<QorVynCoreAnnotationSetFactory>();
    otherSet = Build<QorVynCoreAnnotationSetFactory>();
  }
  void TearDown() override {
    // All four handles are dropped before the session ends and the live objects are counted last;
    // a handle kept here would be reported as a leak.
    layout1 = layout2 = annotationSet = otherSet = nullptr;
    m_session.reset();
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  template <class Factory>
  static QorBaseUnknown_var Build() {
    Factory factory;
    return factory.BuildComponent(nullptr, nullptr);
  }
  /// A new annotated-layout connection under the layout that presents the component (none: unset).
  static QorBaseUnknown_var Present(QorBaseUnknown* iLayout, QorBaseUnknown* iPresented) {
    // The factory is bound to the layout, which makes the layout the father of the new connection.
    // Relations prints that father after "of".
    QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
    QorBaseUnknown_var connection = factory.BuildVynAnnotatedVynLayoutCnt();
    // With null nothing is attached, which leaves a connection without a target, the case the
    // relation provider has to skip.
    if (iPresented)
      QorIVynCoreAnnotatedVynLayoutCnt_var(connection)->AttachPresentedComponent(QorBaseUnknown_var(iPresented));
    return connection;
  }
  // Gives one text per relation that points at the target, in the order of the snapshot, such as
  // "AnnotatedVynLayoutCnt.1 of Layout.2".
  static Strings Relations(QorBaseUnknown* iTarget, const char* iName) {
    QorOmbRelationsFilter filter(QorOmbRelationFilterOnName, iName);
    std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
        QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(QorIPLMComponent_var(iTarget), &filter));
    Strings labels;
    // A missing snapshot gives a text of its own, so a test that expects no relations does not
    // pass by accident.
    if (!snapshot) return {"no snapshot"};
    while (QorIOmbRelation* relation = snapshot->Next()) {
      QorBaseUnknown_var from;
      relation->GetOtherEnd(from);
      labels.push_back(QorOMRecorder::Label(from) + " of " +
                       QorOMRecorder::Label(QorPLMComponent::Of(from)->GetFather()));
      // The relation is released only after its other end has been read and its label made.
      relation->Release();
    }
    return labels;
  }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
  QorBaseUnknown_var layout1, layout2, annotationSet, otherSet;
};

TEST_F(CoreRelationsTest, EveryAnnotatedLayoutConnectionPointsAtWhatItPresents) {
  // The connections are made across the layouts on purpose: numbers 1 and 3 point at annotationSet
  // from Layout.2 and Layout.1, so the expected order is that of creation and not that of the
  // layouts.
  Present(layout2, annotationSet);
  Present(layout1, otherSet);
  Present(layout1, annotationSet);
  Present(layout1, nullptr);  // unset: no relation
  EXPECT_EQ(Relations(annotationSet, kQorCorePresentationRelation),
            (Strings{"AnnotatedVynLayoutCnt.1 of Layout.2", "AnnotatedVynLayoutCnt.3 of Layout.1"}));
  EXPECT_EQ(Relations(otherSet, kQorCorePresentationRelation), Strings{"AnnotatedVynLayoutCnt.2 of Layout.1"});
  EXPECT_EQ(Relations(annotationSet, "Default"), Strings{});
  // The layout is the father of three connections but the target of none, so it has no
  // presentation relation.
  EXPECT_EQ(Relations(layout1, kQorCorePresentationRelation), Strings{});
}

TEST_F(CoreRelationsTest, ADetachedOrDeletedConnectionNoLongerPoints) {
  QorBaseUnknown_var kept = Present(layout1, annotationSet);
  QorBaseUnknown_var detached = Present(layout2, annotationSet);
  // Detaching clears the target but leaves the connection in the session, so the provider still
  // meets it and has to pass over it.
  QorIVynCoreAnnotatedVynLayoutCnt_var(detached)->DetachPresentedComponent(annotationSet);
  EXPECT_EQ(Relations(annotationSet, kQorCorePresentationRelation), Strings{"AnnotatedVynLayoutCnt.1 of Layout.1"});
  QorIVynCoreAnnotatedVynLayoutCnt_var(kept)->CleanUp();  // a set target stays
  EXPECT_EQ(Relations(annotationSet, kQorCorePresentationRelation).size(), 1u);
  // Here the target is still set, and the relation ends because the connection itself leaves the
  // session.
  m_session->Delete(kept);
  kept = nullptr;
  EXPECT_EQ(Relations(annotationSet, kQorCorePresentationRelation), Strings{});
}

TEST_F(CoreRelationsTest, ADAGReplaceRetargetsTheConnectionsOfItsNodes) {
  QorBaseUnknown_var oldProduct = m_session->CreateReference("PCCMemNMVReference", "Old");
  QorBaseUnknown_var newProduct = m_session->CreateReference("PCCMemNMVReference", "New");
  // Three connections are set up to tell the cases apart: one under annotationSet that targets the
  // old product, one under layout1 that targets annotationSet, and one under otherSet that targets
  // the old product too.
  QorVynCoreAnnotatedProductCntFactory products(annotationSet);
  QorBaseUnknown_var product = products.BuildVynAnnotatedProductCnt();
  QorIVynCoreAnnotatedProductCnt_var(product)->SetProduct(oldProduct);
  QorBaseUnknown_var presentation = Present(layout1, annotationSet);
  QorVynCoreAnnotatedProductCntFactory others(otherSet);
  QorBaseUnknown_var otherProduct = others.BuildVynAnnotatedProductCnt();
  QorIVynCoreAnnotatedProductCnt_var(otherProduct)->SetProduct(oldProduct);

  QorUFOServiceOutput* output = nullptr;
  EXPECT_EQ(QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(annotationSet, oldProduct, newProduct, &output),
            S_OK);
  ASSERT_TRUE(output);
  // Only the first connection is both under the replaced DAG and aimed at the old product, so
  // exactly one link moves.
  EXPECT_EQ(output->GetMovedLinks(), 1);
  // The caller owns the output object and has to release it.
  output->Release();
  EXPECT_EQ(QorCoreComponent::Of(product)->GetConnectionTarget().Get(), newProduct.Get());
  EXPECT_EQ(QorCoreComponent::Of(otherProduct)->GetConnectionTarget().Get(), oldProduct.Get());  // another DAG
  EXPECT_EQ(QorCoreComponent::Of(presentation)->GetConnectionTarget().Get(), annotationSet.Get());
  // The mover alone, on something that is no core component.
  EXPECT_EQ(QorCoreRelations::MoveConnectionTargets(nullptr, oldProduct, newProduct), 0);
  EXPECT_EQ(QorCoreRelations::MoveConnectionTargets(annotationSet, nullptr, newProduct), 0);
}

TEST_F(CoreRelationsTest, TheDataVersionOfACoreAnnotationSetIsKeptWithIt) {
  // The -1 shows that the call really writes its output: a new annotation set answers 0.
  int version = -1;
  EXPECT_EQ(QorCoreAnnotationSetData::GetDataVersion(annotationSet, version), S_OK);
  EXPECT_EQ(version, 0);
  // Tracing is on only for the next calls, so the events compared below are the two writes. The
  // reads made in between leave no event.
  QorCoreTestSwitches::TraceCalls(true);
  EXPECT_EQ(QorCoreAnnotationSetData::SetDataVersion(QorIVynCoreAnnotationSet_var(annotationSet), 2), S_OK);
  EXPECT_EQ(QorCoreAnnotationSetData::GetDataVersion(annotationSet, version), S_OK);
  EXPECT_EQ(version, 2);
  // Only the next write fails. The refused 5 still appears in the trace, while the stored version
  // stays 2.
  QorCoreAnnotationSetData::SetDataVersionSwitch.FailNext();
  EXPECT_EQ(QorCoreAnnotationSetData::SetDataVersion(annotationSet, 5), E_FAIL);
  QorCoreAnnotationSetData::GetDataVersion(annotationSet, version);
  EXPECT_EQ(version, 2);
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (Strings{"SetDataVersion(AnnotationSet.1, 2)", "SetDataVersion(AnnotationSet.1, 5)"}));
  QorCoreTestSwitches::TraceCalls(false);

  EXPECT_EQ(QorCoreAnnotationSetData::SetDataVersion(layout1, 2), E_INVALIDARG);
  EXPECT_EQ(QorCoreAnnotationSetData::SetDataVersion(nullptr, 2), E_INVALIDARG);
  EXPECT_EQ(QorCoreAnnotationSetData::GetDataVersion(layout1, version), E_INVALIDARG);
  // Even a real annotation set is refused once it withholds the marker interface, so the check
  // goes by the interface and not by the late type alone.
  QorCoreComponent::Of(otherSet)->Withhold(IID_QorIVynCoreAnnotationSet);
  EXPECT_EQ(QorCoreAnnotationSetData::SetDataVersion(otherSet, 2), E_INVALIDARG);
}

}  // namespace
