/*
 * Exercises the display tree on real bags and checks who keeps what alive. The fixture counts live
 * representations and weak references before and after a test, so a reference that is not given up
 * fails there even when the test body passes. Root prepares a tree with a root and a parking bag;
 * tests hang further bags under it with MakeBag, release them through the tree and then look at
 * the fields and child counts.
 */
#include "VynTestKit.h"

#include "visu3d/QorVynDisplayTree.h"

#include "QorVisClippingFilters.h"
#include "QorVyn3DBagReps.h"

#include <string>
#include <vector>

namespace {
using Tree = QorVynDisplayTree;

/// Every test starts and ends with the representations and weak references it found.
class DisplayTreeTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_reps = QorRep::LiveReps();
    m_weakRefs = QorRepWeakRef::LiveWeakRefs();
  }
  void TearDown() override {
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
    EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), m_weakRefs);
    VynKitTest::TearDown();
  }
  /// A tree with a root held for the display and a parking bag.
  static void Root(Tree& ioTree) {
    // The creation reference passes to the tree, so nothing is released here.
    ioTree.HoldRoot(QorVynAnnotationSetLikeBagRep::CreateRep());
    ASSERT_EQ(ioTree.MakeParking(), S_OK);
  }

 private:
  long m_reps = 0;
  long m_weakRefs = 0;
};
}  // namespace

TEST_F(DisplayTreeTest, TheRootLivesByItsCreationReferenceUntilItIsHandedOutOrClaimed) {
  {
    Tree tree;
    Root(tree);
    ASSERT_NE(Tree::RepOf(tree.rootRep), nullptr);
    tree.ClaimRoot();  // no bag holds it: it goes
    EXPECT_EQ(Tree::RepOf(tree.rootRep), nullptr);
  }
  QorRep* taken = nullptr;
  {
    Tree tree;
    Root(tree);
    taken = Tree::RepOf(tree.rootRep);
    tree.HandOutRoot();
    tree.ReleaseRootBag();  // the tree forgets it; the caller's reference keeps it
    EXPECT_EQ(tree.rootRep, nullptr);
    EXPECT_EQ(tree.parking, nullptr);
  }
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetChildCount(), 0);
  // This is the reference HandOutRoot left to the caller; without the release the fixture would
  // count one representation too many.
  taken->Release();
}

TEST_F(DisplayTreeTest, ABagMadeWithoutAParentGoesAtOnceAndOneWithAParentLivesByIt) {
  Tree tree;
  Root(tree);
  QorRepWeakRef* orphan = nullptr;
  // Succeeds although the bag is gone on return: MakeBag checks the weak reference object, not the
  // bag behind it.
  EXPECT_EQ(Tree::MakeBag<QorVyn3DBagRep>(nullptr, orphan), S_OK);
  EXPECT_EQ(Tree::RepOf(orphan), nullptr);
  // The weak reference outlives its bag and still has to be released.
  Tree::Forget(orphan);
  EXPECT_EQ(orphan, nullptr);
  ASSERT_EQ(Tree::MakeBag<QorRyxFMB3DBagRep>(Tree::RepOf(tree.rootRep), tree.clippedRep), S_OK);
  QorRep* clipped = Tree::RepOf(tree.clippedRep);
  ASSERT_NE(clipped, nullptr);
  // The sole child is at index 1, so children are numbered from one.
  EXPECT_EQ(Tree::RepOf(tree.rootRep)->GetChild(1), clipped);
  EXPECT_EQ(Tree::AsFilterBag(clipped), clipped);
  EXPECT_EQ(Tree::AddTo(nullptr, clipped), E_INVALIDARG);
  EXPECT_EQ(Tree::AddTo(clipped, nullptr), E_INVALIDARG);
}  // the tree's destructor gives up the root it still holds, and with it every bag

TEST_F(DisplayTreeTest, ASecondParkingBagIsRefusedAndTheFirstKeepsWhatLeftTheTreeUntilDropped) {
  Tree tree;
  ASSERT_EQ(tree.MakeParking(), S_OK);
  Qor3DBagRep* first = tree.parking;
  EXPECT_EQ(tree.MakeParking(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"BOOL IS FALSE|"}));
  EXPECT_EQ(tree.parking, first);
  QorVyn3DBagRep* parked = QorVyn3DBagRep::CreateRep();
  QorRepWeakRef* parkedRef = QorRepWeakRef::Of(parked);
  first->AddChild(parked);
  // From here the parking bag alone holds the parked bag, so its going below shows that
  // DropParking let it go.
  parked->Release();
  EXPECT_NE(Tree::RepOf(parkedRef), nullptr);
  tree.DropParking();
  EXPECT_EQ(Tree::RepOf(parkedRef), nullptr);
  Tree::Forget(parkedRef);
}

TEST_F(DisplayTreeTest, OneViewModeFilterServesTheRootAndTheGhostBagAndLeavesBoth) {
  Tree tree;
  Root(tree);
  ASSERT_EQ(Tree::MakeBag<QorVyn3DBagRep>(Tree::RepOf(tree.rootRep), tree.ghostBag), S_OK);
  ASSERT_EQ(tree.MakeViewModeFilter(2), S_OK);
  // Remembered to show that the second call changes the mode of the same filter, 2 to 3, instead
  // of making another.
  QorVisFilter* filter = tree.viewModeFilter;
  ASSERT_EQ(tree.MakeViewModeFilter(3), S_OK);
  EXPECT_EQ(tree.viewModeFilter, filter);
  EXPECT_EQ(static_cast<QorVisRepViewModeFilter*>(filter)->GetRepViewMode(), 3);
  Qor3DFilterBagRep* root = Tree::AsFilterBag(Tree::RepOf(tree.rootRep));
  Qor3DFilterBagRep* ghost = Tree::AsFilterBag(Tree::RepOf(tree.ghostBag));
  root->AddFilter(filter);
  ghost->AddFilter(filter);
  tree.RemoveViewModeFilter();
  EXPECT_EQ(tree.viewModeFilter, nullptr);
  EXPECT_TRUE(root->GetFilters().empty());
  EXPECT_TRUE(ghost->GetFilters().empty());
  tree.RemoveViewModeFilter();  // none: nothing to do
}

// The product lies in three bags: the tree's sectioned bag, its parking bag and one standing for
// another display's. Releasing it with true takes it out of just the last, from 1 child to 0; with
// false the three counts stay 1.
TEST_F(DisplayTreeTest, OnlyAPrintTakesTheProductOutOfTheBagsItBorrowed) {
  for (const bool borrowed : {false, true}) {
    SCOPED_TRACE(borrowed);
    Qor3DBagRep* displays = Qor3DBagRep::CreateRep();  // a bag of the display a print borrows
    {
      Tree tree;
      Root(tree);
      ASSERT_EQ(Tree::MakeBag<QorVyn3DBagRep>(Tree::RepOf(tree.rootRep), tree.sectionedRep), S_OK);
      QorVynAnnotatedProductBagRep* product = QorVynAnnotatedProductBagRep::CreateRep();
      tree.HoldProduct(product);
      Tree::AddTo(Tree::RepOf(tree.sectionedRep), product);
      tree.parking->AddChild(product);
      displays->AddChild(product);
      tree.PlaceProduct();
      tree.ReleaseProductBag(borrowed);
      EXPECT_EQ(tree.annotatedProductRep, nullptr);
      EXPECT_EQ(displays->GetChildCount(), borrowed ? 0 : 1);
      EXPECT_EQ(Tree::RepOf(tree.sectionedRep)->GetChildCount(), 1);
      EXPECT_EQ(tree.parking->GetChildCount(), 1);
    }
    // With false the product outlives the tree in this bag and goes with it here.
    displays->Release();
  }
}

TEST_F(DisplayTreeTest, EachBranchReleasedLeavesTheRootAndIsForgotten) {
  Tree tree;
  Root(tree);
  QorRep* root = Tree::RepOf(tree.rootRep);
  ASSERT_EQ(Tree::MakeBag<QorRyxFMB3DBagRep>(root, tree.clippedRep), S_OK);
  ASSERT_EQ(Tree::MakeBag<QorVynSupportPlaneBagRep>(root, tree.supportPlaneRep), S_OK);
  // Same pointer, no reference added; ReleaseSupportPlaneBag must null it without a second
  // release.
  tree.supplementalGeometryRep = tree.supportPlaneRep;
  ASSERT_EQ(Tree::MakeBag<QorVyn3DBagRep>(root, tree.ghostBag), S_OK);
  ASSERT_EQ(Tree::MakeBag<QorVyn3DBagRep>(root, tree.sectionDressUpRep), S_OK);
  ASSERT_EQ(Tree::MakeBag<QorVyn3DBagRep>(Tree::RepOf(tree.sectionDressUpRep), tree.viewAnnotationsRep), S_OK);
  // Four and not five: the view-annotations bag lies under the dress-up bag.
  ASSERT_EQ(root->GetChildCount(), 4);
  tree.ReleaseViewAnnotationsBag();
  EXPECT_EQ(tree.viewAnnotationsRep, nullptr);
  tree.ReleaseSectionDressUpBag();
  tree.ReleaseGhostBag();
  tree.ReleaseSupportPlaneBag();
  EXPECT_EQ(tree.supplementalGeometryRep, nullptr);
  tree.ReleaseClippedBag();
  EXPECT_EQ(root->GetChildCount(), 0);
  for (QorRepWeakRef* field : {tree.clippedRep, tree.supportPlaneRep, tree.ghostBag, tree.sectionDressUpRep})
    EXPECT_EQ(field, nullptr);
  // Nothing else holds the root, so this destroys it and the local pointer is stale afterwards.
  tree.ReleaseRootBag();
  EXPECT_EQ(tree.rootRep, nullptr);
  EXPECT_EQ(tree.unclaimedRoot, nullptr);
}
