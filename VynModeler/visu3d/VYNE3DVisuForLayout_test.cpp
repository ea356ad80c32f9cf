#include "VynTestKit.h"

#include "frame/QorVynSettings.h"

#include "QorModify.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <cstdlib>

namespace {

class LayoutAndInstanceVisuTest : public VynKitTest {
 protected:
  void TearDown() override {
    unsetenv("VYN_VIEW_CONNECT_QMV");
    QorVynSettings::ResetForTests();
    VynKitTest::TearDown();
  }
  static void Connect(const char* iValue) {
    setenv("VYN_VIEW_CONNECT_QMV", iValue, 1);
    QorVynSettings::ResetForTests();
  }
};

TEST_F(LayoutAndInstanceVisuTest, ALayoutWithoutCurrentAnnotationSetGivesAnEmptyPath) {
  VynTestDocument doc;
  VYNI3DVisu_var layout(doc.layout);
  ASSERT_TRUE(layout);
  QorPathElement path;
  path.AddChildElement(doc.layout);
  QorRepPath reps;
  EXPECT_EQ(layout->BuildRepPath(path, reps), S_OK);
  EXPECT_EQ(reps.GetSize(), 0);
  EXPECT_EQ(layout->BuildHighlightLook(path, reps), S_OK);
  QorRep* bag = layout->BuildRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  bag->Release();
}

TEST_F(LayoutAndInstanceVisuTest, TheConnectSettingDecidesWhatLayoutsAndCaptureInstancesPassOn) {
  VynTestDocument doc;
  VYNI3DVisu_var layout(doc.layout), instance(doc.captureInstance);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->BuildRep(), nullptr);
  QorModify modification(doc.layout);
  // Unset: every notification is answered 1, nothing is passed on.
  EXPECT_EQ(layout->ModifyRep(modification), 1);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  // Set: the layout has no layout context (0); the instance in the annotation set asks the set's
  // display, which has built nothing yet (0).
  Connect("1");
  EXPECT_EQ(layout->ModifyRep(modification), 0);
  EXPECT_EQ(instance->ModifyRep(modification), 0);
  // Without a layout context the capture instance has no representation to give.
  EXPECT_EQ(instance->GiveRep(), nullptr);
}

}  // namespace
