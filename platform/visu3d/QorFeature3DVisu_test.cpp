// The 3D display of features: a feature's bag holds the displays of its child features that are
// switched on.
#include "Qor3DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynActivateVisualization.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorVisuTestSwitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Children are numbered from 1, so the loop runs up to and including GetChildCount. A null bag
// gives an empty list, which makes a comparison fail instead of crashing.
Strings ChildLabels(const QorRep* iBag) {
  Strings labels;
  for (int i = 1; iBag && i <= iBag->GetChildCount(); ++i) labels.push_back(QorOMRecorder::Label(iBag->GetChild(i)));
  return labels;
}

class Feature3DVisuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switches are reset before the counts are taken, so both baselines start without an armed
    // failure. The handles local to a test body are released before TearDown compares the counts
    // again.
    QorFailureSwitch::ResetEverySwitch();
    m_live = QorOMRuntime::LiveObjects();
    m_reps = QorRep::LiveReps();
  }
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    EXPECT_EQ(QorRep::LiveReps(), m_reps) << "representations leaked";
  }
  long m_live = 0;
  long m_reps = 0;
};

TEST_F(Feature3DVisuTest, ARootShowsItsAnnotationSetFeaturesThatAreSwitchedOn) {
  {
    QorBaseUnknown_var root = QorFeatObject::CreateFeature("QorVynCoreViewFeature", "", "Root");
    QorBaseUnknown_var on = QorAnn3DAnnotations::CreateAnnotationSetFeature(root);
    // This one is never activated, so the single expected child relies on a new annotation-set
    // feature starting switched off.
    QorBaseUnknown_var off = QorAnn3DAnnotations::CreateAnnotationSetFeature(root);
    QorBaseUnknown_var part = QorFeatObject::CreateFeature("TestPart", "", "Part");
    QorFeatObject::Of(root)->AddChildFeature(part);
    QorOMRecorder::SetLabel(on, "On");
    ASSERT_EQ(QorIVynActivateVisualization_var(on)->SetActivation(true), S_OK);
    QorI3DGeoVisu_var visu(root);
    ASSERT_TRUE(visu);
    QorRep* bag = visu->GiveRep();
    ASSERT_NE(dynamic_cast<Qor3DBagRep*>(bag), nullptr);
    EXPECT_EQ(QorOMRecorder::Label(bag), "rep of Root");
    // The part has no display; the feature switched off is left out.
    EXPECT_EQ(ChildLabels(bag), Strings{"rep of On"});
    // Compares pointers: the bag must hold the very representation that the child's own display
    // keeps, not a second one built for it.
    EXPECT_EQ(bag->GetChild(1), QorI3DGeoVisu_var(on)->GetRep());
    EXPECT_FALSE(QorI3DGeoVisu_var(part));
  }
  // A feature whose bag cannot be made shows nothing.
  QorBaseUnknown_var lone = QorAnn3DAnnotations::CreateAnnotationSetFeature(nullptr);
  // Armed only after the feature exists, so the failure falls on the creation of its bag, where
  // BuildRep returns null before it labels anything or visits children.
  QorVisuTestSwitches::CreateRep.FailNext();
  EXPECT_EQ(QorI3DGeoVisu_var(lone)->GiveRep(), nullptr);
}

}  // namespace
