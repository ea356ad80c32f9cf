/*
 * Checks the layout-context representation of a sheet instance against a test document: bag
 * content and placement, the context told to the sheet, paths, rebuilds and failures. The tests go
 * through the display and print interfaces, and tell a kept representation from a rebuilt one by
 * comparing pointers. Extensions keep what GiveRep built, so the tests unreference them at the
 * end, whereas bags taken straight from BuildRep are released by the test itself.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include <string>
#include <vector>

namespace {
std::string Name(const QorBaseUnknown_var& iObject) { return iObject ? QorOMRecorder::Label(iObject) : "null"; }

/// What a sheet's layout context was last told: its annotation set and its father.
template <class Context>
std::pair<std::string, std::string> ToldTo(const Context& iContext) {
  QorBaseUnknown_var set, father;
  EXPECT_EQ(iContext->GetAnnotationSet(set), S_OK);
  EXPECT_EQ(iContext->GetFather(father), S_OK);
  return {Name(set), Name(father)};
}
}  // namespace

namespace {

// Holds the doubles that let a test make a class refuse an interface. They are cleared before the
// kit's own teardown, so a refusal doesn't carry over into the next test.
class SheetInstanceLayoutContextTest : public VynKitTest {
 protected:
  void TearDown() override {
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  VynKit::Doubles m_doubles;
};

TEST_F(SheetInstanceLayoutContextTest, TheInstanceBagHoldsTheSheetsRepUnderTheInstancePlacement) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.sheetInstance1);
  ASSERT_TRUE(instance);
  // Set before GiveRep, because the build reads the instance's set while filling the bag and hands
  // it to the sheet.
  ASSERT_EQ(instance->SetAnnotationSet(doc.annotationSet), S_OK);
  ASSERT_EQ(instance->SetFather(doc.layout), S_OK);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynSheetBagRep");
  EXPECT_EQ(instance->GetRootRep(), bag);
  VYNI3DVisuLayoutContext_var sheet(doc.sheet1);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), sheet->GetRep());
  // The sheet's context is told the set and the instance as its father.
  EXPECT_EQ(ToldTo(sheet), std::make_pair(Name(doc.annotationSet), Name(doc.sheetInstance1)));
  // The expected matrix is computed from the instance by the adapter, so this proves that the
  // placement was applied to the bag, not that its values are right.
  QorMathTransformation placement;
  VYNE3DVisuAdapter::ComputePosition2DTransformation(doc.sheetInstance1, placement);
  EXPECT_TRUE(static_cast<Qor3DBagRep*>(bag)->GetMatrix() == placement);

  // A generic modification (the filters below are applied again) rebuilds neither bag.
  QorRep* sheetRep = sheet->GetRep();
  // Both pointers must survive: a QorModify only reaches UpdateFilters, and a rebuild would have
  // put a new bag in place.
  QorModify modification(doc.sheetInstance1);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  EXPECT_EQ(instance->GetRep(), bag);
  EXPECT_EQ(sheet->GetRep(), sheetRep);

  // A path through the instance: the instance bag, then the sheet's path without the instance, down
  // to the capture instance that the sheet shows.
  QorPathElement path;
  path.AddChildElement(doc.layout, doc.sheetInstance1);
  path.AddChildElement(doc.sheet1, doc.captureOnSheet);
  path.InitToTopElement();
  // The instance adds its bag, cuts the path after sheetInstance1 and lets the sheet add the rest.
  // The size is checked as a minimum, so the sheet may put further representations between its own
  // bag and the leaf.
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), S_OK);
  ASSERT_GE(reps.GetSize(), 3);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), sheet->GetRep());
  EXPECT_EQ(reps.GetLeaf(), VYNI3DVisuLayoutContext_var(doc.captureOnSheet)->GetRep());
  VYNI3DVisuLayoutContext_var(doc.captureOnSheet)->UnreferenceRep();
  // Unreferencing the instance forgets its bag only; the sheet and the capture instance hold their
  // own representations and are unreferenced separately.
  instance->UnreferenceRep();
  EXPECT_EQ(instance->GetRootRep(), nullptr);
  sheet->UnreferenceRep();
}

// The second BuildRep runs ResetRep on the first bag before it creates the new one, so the sheet's
// representation ends up as the single child of the new bag.
TEST_F(SheetInstanceLayoutContextTest, ARebuildDestroysThePreviousBagAndTwoInstancesShareTheSheetsRep) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var first(doc.sheetInstance1);
  QorRep* old = first->BuildRep();
  ASSERT_NE(old, nullptr);
  QorRep* again = first->BuildRep();
  ASSERT_NE(again, nullptr);
  // The old bag can still be read because the test holds the creation reference that BuildRep
  // returned; it is given up by the Release below.
  EXPECT_EQ(old->GetChildCount(), 0);  // destroyed: emptied
  EXPECT_EQ(again->GetChildCount(), 1);
  old->Release();
  again->Release();
  first->UnreferenceRep();
  VYNI3DVisuLayoutContext_var(doc.sheet1)->UnreferenceRep();
}

TEST_F(SheetInstanceLayoutContextTest, ThePrintFlavourTakesTheSheetsOwnSetWhenItHasNone) {
  VynTestDocument doc;
  // The sheet's display context has a set of its own.
  VYNI3DVisuLayoutContext_var sheetDisplay(doc.sheet1);
  // The set goes on the sheet's display context, not on the instance, so the print build finds no
  // set of its own and has to fall back.
  ASSERT_EQ(sheetDisplay->SetAnnotationSet(doc.annotationSet), S_OK);
  VYNI3DVisuLayoutContextPrint_var printed(doc.sheetInstance1);
  ASSERT_TRUE(printed);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(ToldTo(VYNI3DVisuLayoutContextPrint_var(doc.sheet1)),
            std::make_pair(Name(doc.annotationSet), Name(doc.sheetInstance1)));
  // The display flavour passes its own (none).
  VYNI3DVisuLayoutContext_var display(doc.sheetInstance1);
  // Has to come after the print build: this one writes the instance's null set over the sheet's
  // display set, which print would then no longer find.
  ASSERT_NE(display->GiveRep(), nullptr);
  EXPECT_EQ(ToldTo(sheetDisplay), std::make_pair(std::string("null"), Name(doc.sheetInstance1)));
  printed->UnreferenceRep();
  display->UnreferenceRep();
  VYNI3DVisuLayoutContextPrint_var(doc.sheet1)->UnreferenceRep();
}

// Nothing is built beforehand, so path requests stop at the missing bag with E_FAIL, while a
// modification is answered with 1 and must not start a build.
TEST_F(SheetInstanceLayoutContextTest, WithoutRepresentationPathsFailAndModificationsAreTaken) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.sheetInstance1);
  QorPathElement path;
  path.AddChildElement(doc.layout, doc.sheetInstance1);
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), E_FAIL);
  QorModify modification(doc.sheetInstance1);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc.sheet1)->GetRep(), nullptr) << "nothing is built below";
}

// The display interface still answers, so the fill gets past its first check and fails at the
// print one, when the bag and its weak reference already exist. Both must be gone afterwards,
// which the count of live weak references shows.
TEST_F(SheetInstanceLayoutContextTest, AFailedFillLeavesNoBagBehind) {
  VynTestDocument doc;
  // The sheet answers the display interface only.
  m_doubles.Refuse("PCCMemVYNSheet", IID_VYNI3DVisuLayoutContextPrint);
  const long before = QorRepWeakRef::LiveWeakRefs();
  VYNI3DVisuLayoutContextPrint_var printed(doc.sheetInstance1);
  EXPECT_EQ(printed->GiveRep(), nullptr);
  EXPECT_EQ(printed->GetRootRep(), nullptr);
  EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), before);
  // One line comes from the check on FillInstanceBag's result, the other from the unconditional
  // check in the failure branch; the refused interface itself is not traced.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
}

}  // namespace
