/*
 * Checks that a view instance shares its view's representation and forwards path questions to it,
 * first with a working view display and then with that display refused. The first test builds the
 * view's bag before the instance's, so that the two can be compared by pointer.
 */
#include "VynTestKit.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorModify.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "VYNI3DVisu.h"

namespace {

class MBDViewInstanceVisuTest : public VynKitTest {};

TEST_F(MBDViewInstanceVisuTest, TheInstanceShowsItsViewsRepresentationAndHandsPathsToIt) {
  VynTestDocument doc;
  QorBaseUnknown_var product = doc.Session().CreateReference("PCCMemNMVReference");
  QorIVynAnnotatedProductAccess_var(doc.annotationSet)->SetAnnotatedProduct(product);
  QorBaseUnknown_var plane(QorIZebSupportPlaneManager_var(doc.mbdView)->AddSupportPlane(nullptr)->GetImpl());
  VYNI3DVisu_var view(doc.mbdView);
  QorRep* viewBag = view->GiveRep();
  ASSERT_NE(viewBag, nullptr);
  VYNI3DVisu_var instance(doc.mbdViewInstance);
  ASSERT_TRUE(instance);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynMBDBagRep");
  // The one child is the view's whole bag; the plane's representation sits a level lower, inside
  // that bag.
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), viewBag);
  // Every notification is answered 1 and leaves the bag as it is.
  QorModify modification(doc.mbdViewInstance);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  EXPECT_EQ(bag->GetChildCount(), 1);
  // A plane picked through the instance: the view's bag, then the plane's representation.
  QorPathElement path;
  path.AddChildElement(doc.annotationSet, doc.mbdViewInstance);
  path.AddChildElement(plane);
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  // The instance's bag is absent because the view builds the path. The plane ends the picked path,
  // so its representation closes the rep path and its own display is not asked.
  EXPECT_EQ(reps.GetRep(1), viewBag);
  EXPECT_EQ(instance->IsHighlightValid(path), S_OK);
  instance->UnreferenceRep();
  view->UnreferenceRep();
}

TEST_F(MBDViewInstanceVisuTest, AnInstanceWhoseViewHasNoDisplayShowsAnEmptyBagAndNoPaths) {
  VynTestDocument doc;
  auto noDisplay = VynKit::Refusal("PCCMemMBDView", IID_VYNI3DVisu);
  VYNI3DVisu_var instance(doc.mbdViewInstance);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  QorPathElement path;
  path.AddChildElement(doc.annotationSet, doc.mbdViewInstance);
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), E_FAIL);
  EXPECT_EQ(instance->BuildHighlightLook(path, reps), E_FAIL);
  EXPECT_EQ(instance->IsHighlightValid(path), E_FAIL);
  EXPECT_EQ(reps.GetSize(), 0);
  // A reference without a display is an ordinary case here: the methods test the handle plainly,
  // so E_FAIL comes back without a check line.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  instance->UnreferenceRep();
}

}  // namespace
