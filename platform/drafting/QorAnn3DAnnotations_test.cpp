// The 3D annotations of the annotation services: annotation-set features with their visualisation
// switch, annotations placed on support planes, and callouts listed by their capture.
#include "QorAnn3DAnnotations.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorDrwTestSwitches.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCapture.h"
#include "QorKBEObjects.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class Ann3DAnnotationsTest : public ::testing::Test {
 protected:
  // The live-object count is taken before the session exists, so whatever the session creates and
  // fails to release shows up as a difference in TearDown.
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    // The session must go before the count is compared, as its own objects would otherwise be
    // reported as leaks. Handles local to a test body are already destroyed by then.
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};

TEST_F(Ann3DAnnotationsTest, AnAnnotationSetFeatureIsAggregatedByItsFatherAndSwitchedOnAndOff) {
  QorBaseUnknown_var root = QorFeatObject::CreateFeature("TestRoot", "", "Root");
  QorBaseUnknown_var feature = QorAnn3DAnnotations::CreateAnnotationSetFeature(root);
  ASSERT_TRUE(feature);
  EXPECT_TRUE(QorIVynAnnotationSetFeat_var(feature));
  // Identity is compared through GetImpl because two interface pointers of one object may differ.
  EXPECT_EQ(QorFeatObject::Of(feature)->GetFather()->GetImpl(), root->GetImpl());
  ASSERT_EQ(QorFeatObject::Of(root)->ChildFeatures().Size(), 1);
  QorIVynActivateVisualization_var activation(feature);
  ASSERT_TRUE(activation);
  EXPECT_FALSE(activation->IsActivated()) << "off when made";
  EXPECT_EQ(activation->SetActivation(true), S_OK);
  EXPECT_TRUE(activation->IsActivated());
  // A refused switch keeps what was set.
  QorDrwTestSwitches::SetActivation.FailNext();
  EXPECT_EQ(activation->SetActivation(false), E_FAIL);
  EXPECT_TRUE(activation->IsActivated());
  EXPECT_EQ(activation->SetActivation(false), S_OK);
  EXPECT_FALSE(activation->IsActivated());
  // Three SetActivation calls give three traces, although the second was refused: on, off
  // (refused), off (accepted). The exact match relies on SetUp having cleared the recorder.
  const std::string label = QorOMRecorder::Label(feature);
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (Strings{"SetActivation(" + label + ", true)", "SetActivation(" + label + ", false)",
                     "SetActivation(" + label + ", false)"}));
  // Without a father it stands alone; other features are no annotation-set features.
  QorBaseUnknown_var alone = QorAnn3DAnnotations::CreateAnnotationSetFeature(nullptr);
  EXPECT_FALSE(QorFeatObject::Of(alone)->GetFather());
  // The root is a feature too, but of late type "TestRoot", which shows that the answers depend on
  // the late type and not on being a feature.
  EXPECT_FALSE(QorIVynAnnotationSetFeat_var(root));
  EXPECT_FALSE(QorIVynActivateVisualization_var(root));
}

TEST_F(Ann3DAnnotationsTest, AnAnnotationSetKeepsItsVisualisationSwitchOfItsOwn) {
  QorBaseUnknown_var set = m_session->CreateReference("PCCMemVYNAnnotationSet");
  QorIVynActivateVisualization_var activation(set);
  ASSERT_TRUE(activation);
  EXPECT_FALSE(activation->IsActivated());
  EXPECT_EQ(activation->SetActivation(true), S_OK);
  // Queried afresh from the object, so the flag must belong to the annotation set and not to the
  // handle that set it.
  EXPECT_TRUE(QorIVynActivateVisualization_var(set)->IsActivated());
  EXPECT_FALSE(QorIVynAnnotationSetFeat_var(set)) << "an annotation set is no feature";
}

TEST_F(Ann3DAnnotationsTest, APlacedAnnotationGivesItsSupportPlane) {
  QorBaseUnknown_var plane = QorFeatObject::CreateFeature("VynSupportPlane");
  QorBaseUnknown_var annotations = QorAnn3DAnnotations::CreateAnnotationSetFeature(nullptr);
  QorBaseUnknown_var placed = QorAnn3DAnnotations::CreatePositionedAnnotation(annotations, plane);
  QorBaseUnknown_var loose = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr);
  ASSERT_TRUE(placed && loose);
  EXPECT_EQ(QorFeatObject::Of(placed)->GetFather()->GetImpl(), annotations->GetImpl());
  QorBaseUnknown_var found;
  EXPECT_EQ(QorIAnn3DPosition_var(placed)->GetSupportPlane(found), S_OK);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetImpl(), plane->GetImpl());
  // The variable still holds the plane from the call before, so the null check that follows proves
  // that the output is cleared and not just left alone.
  EXPECT_EQ(QorIAnn3DPosition_var(loose)->GetSupportPlane(found), S_FALSE);
  EXPECT_FALSE(found);
  EXPECT_FALSE(QorIAnnCallout_var(placed));
}

TEST_F(Ann3DAnnotationsTest, ACalloutMadeForACaptureIsTheOneItsCaptureLists) {
  QorVynCoreViewFactory factory;
  // The creation type name "VYNCapture" selects a capture, whose feature container is built with
  // its core view feature. CreateCallout needs that feature to have somewhere to put the callout.
  QorBaseUnknown_var capture = factory.BuildComponent(QorKBEType::Make("VYNCapture"), nullptr);
  QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(capture);
  ASSERT_TRUE(QorIAnnCallout_var(callout));
  EXPECT_FALSE(QorIAnn3DPosition_var(callout));
  // The capture interface is asked of the core view feature, the same object whose "Callout" slot
  // CreateCallout filled, and not of the capture reference.
  QorIVynCapture_var root(QorCoreTestHooks::CoreViewFeatureOf(capture));
  ASSERT_TRUE(root);
  QorListValQorBaseUnknown_var listed;
  EXPECT_EQ(root->ListCallouts(listed), S_OK);
  // Lists of this kind count from 1, so the single callout is at listed[1].
  ASSERT_EQ(listed.Size(), 1);
  EXPECT_EQ(listed[1]->GetImpl(), callout->GetImpl());
  // A callout of nobody is listed by no capture.
  QorBaseUnknown_var other = QorAnn3DAnnotations::CreateCallout(nullptr);
  ASSERT_TRUE(QorIAnnCallout_var(other));
  // Emptied first so that the size of 1 below comes from this call alone. The callout made for
  // nobody must neither be added nor take the place of the first.
  listed.RemoveAll();
  root->ListCallouts(listed);
  ASSERT_EQ(listed.Size(), 1);
  EXPECT_EQ(listed[1]->GetImpl(), callout->GetImpl());
}

}  // namespace
