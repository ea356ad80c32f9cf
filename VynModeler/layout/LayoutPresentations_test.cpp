// The presentation set of layouts and the annotated product of annotation sets: both kept in
// connections of the core aggregated under the owner.
#include "VynLayoutDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationSet.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

// Layouts are given annotation sets to present, and annotation sets a product to annotate, through
// the two interfaces under test; the results are then read back through the same interfaces and by
// counting the connections found under the owner. A layout gains one connection per add,
// duplicates included, whereas an annotation set holds one link that a new product replaces.
// QorOMRecorder shows which connections were cleaned up and in what order, and QorOMLog shows
// which checks failed. Both are shared, so tests clear them before the step they look at. Core
// failures are injected with switches armed just before the call that should meet them.
class PresentationsTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    // The neighbours are set up once the session exists and before the first layout or annotation
    // set is made; TearDown undoes this in reverse.
    neighbours = std::make_unique<VynAnnotationSetNeighbours>();
    layout = NewLayout();
    // The order of creation fixes the labels that the tests compare: set1 is AnnotationSet.1 and
    // set2 is AnnotationSet.2.
    set1 = NewAnnotationSet();
    set2 = NewAnnotationSet();
  }
  void TearDown() override {
    // As fixture members these handles would otherwise live until the fixture is destroyed, after
    // the neighbours and the session are gone, so they are emptied first.
    for (QorBaseUnknown_var* h : {&layout, &set1, &set2}) *h = nullptr;
    neighbours.reset();
    VynLayoutSessionTest::TearDown();
  }
  /// The connections of a core type 4 under a reference, of a late type.
  static int Connections(QorBaseUnknown* iOwner, const char* iLateType) {
    QorListValQorBaseUnknown_var children;
    // The core type narrows the children to connections of either kind; the late type compared
    // below separates those that present a component from those that link a product.
    QorPLMComponent::Of(iOwner)->ListChildren(QorPLMCoreType::Connection, children);
    int count = 0;
    for (const QorBaseUnknown_var& child : children)
      if (QorPLMComponent::Of(child)->LateType() == iLateType) ++count;
    return count;
  }
  static int LayoutConnections(QorBaseUnknown* iLayout) {
    return Connections(iLayout, "PCCMemVYNAnnotatedVynLayoutCnt");
  }
  static int ProductConnections(QorBaseUnknown* iSet) { return Connections(iSet, "PCCMemVYNAnnotatedProductCnt"); }
  std::unique_ptr<VynAnnotationSetNeighbours> neighbours;
  QorBaseUnknown_var layout, set1, set2;
};

// ---- presentation set of a layout -----------------------------------------------------------------

TEST_F(PresentationsTest, ALayoutWithoutConnectionsPresentsNothing) {
  QorIVynPresentationSet_var presentations(layout);
  ASSERT_TRUE(presentations);
  QorListValQorBaseUnknown_var list;
  list.Append(set2);  // left untouched
  QorOmbLifeCycleRootsBag bag;
  // Having no connection is an ordinary answer and not an error: reading, loading and removing
  // give S_FALSE, log nothing and leave both the list and the bag as they were.
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_FALSE);
  EXPECT_EQ(presentations->LoadPresentedComponent(list, bag), S_FALSE);
  EXPECT_EQ(presentations->RemovePresentedComponent(set1), S_FALSE);
  EXPECT_EQ(Labels(list), Strings{"AnnotationSet.2"});
  EXPECT_EQ(bag.Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentationsTest, EachAddMakesAConnectionAndTheListAppendsInTheirOrder) {
  QorIVynPresentationSet_var presentations(layout);
  EXPECT_EQ(presentations->AddPresentedComponent(set2), S_OK);
  EXPECT_EQ(presentations->AddPresentedComponent(set1), S_OK);
  EXPECT_EQ(presentations->AddPresentedComponent(set2), S_OK);  // nothing checks a second add
  // Three adds give three connections although only two different sets were added.
  EXPECT_EQ(LayoutConnections(layout), 3);
  QorListValQorBaseUnknown_var list;
  list.Append(layout);  // appended to, not emptied
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_OK);
  EXPECT_EQ(Labels(list), (Strings{"Layout.1", "AnnotationSet.2", "AnnotationSet.1", "AnnotationSet.2"}));
  EXPECT_TRUE(bag.Contains(set1) && bag.Contains(set2));
  QorListValQorBaseUnknown_var loaded;
  // Loading gets a list and a bag of its own, so entries left by the first call cannot satisfy its
  // checks.
  QorOmbLifeCycleRootsBag loadBag;
  EXPECT_EQ(presentations->LoadPresentedComponent(loaded, loadBag), S_OK);
  EXPECT_EQ(Labels(loaded), (Strings{"AnnotationSet.2", "AnnotationSet.1", "AnnotationSet.2"}));
  EXPECT_TRUE(loadBag.Contains(set1));
  // Every connection cleaned up once, when it was written.
  EXPECT_EQ(QorOMRecorder::Texts("connection"),
            (Strings{"CleanUp(AnnotatedVynLayoutCnt.1)", "CleanUp(AnnotatedVynLayoutCnt.2)",
                     "CleanUp(AnnotatedVynLayoutCnt.3)"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentationsTest, RemovingDetachesEveryConnectionOfTheComponentAndNothingElse) {
  QorIVynPresentationSet_var presentations(layout);
  // The three adds make connections 1, 2 and 3 for set1, set2 and set1. Removing set1 must
  // therefore clean up 1 and 3 and leave 2, which presents set2.
  presentations->AddPresentedComponent(set1);
  presentations->AddPresentedComponent(set2);
  presentations->AddPresentedComponent(set1);
  // The adds recorded clean-ups of their own, which would otherwise mix with those of the removal.
  QorOMRecorder::Clear();
  // The component is passed as its annotated product interface and not as the handle used for the
  // add, so the match has to be made on the object behind the pointer.
  EXPECT_EQ(presentations->RemovePresentedComponent(QorBaseUnknown_var(QorIVynAnnotatedProductAccess_var(set1))), S_OK);
  // Detached connections are cleaned up, which removes them.
  EXPECT_EQ(QorOMRecorder::Texts("connection"),
            (Strings{"CleanUp(AnnotatedVynLayoutCnt.1)", "CleanUp(AnnotatedVynLayoutCnt.3)"}));
  EXPECT_EQ(LayoutConnections(layout), 1);
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_OK);
  EXPECT_EQ(Labels(list), Strings{"AnnotationSet.2"});
  // A component that is not presented: S_OK, nothing changes.
  EXPECT_EQ(presentations->RemovePresentedComponent(NewAnnotationSet()), S_OK);
  EXPECT_EQ(LayoutConnections(layout), 1);
  // A null component is refused with a logged null handler, unlike an unknown one, which is
  // accepted and simply matches nothing.
  EXPECT_EQ(presentations->RemovePresentedComponent(QorBaseUnknown_var()), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(PresentationsTest, AConnectionWithoutComponentEndsTheWalkKeepingWhatCameBefore) {
  QorIVynPresentationSet_var presentations(layout);
  presentations->AddPresentedComponent(set1);
  presentations->AddPresentedComponent(set2);
  QorVynCoreAnnotatedVynLayoutCntFactory(layout).BuildVynAnnotatedVynLayoutCnt();  // presents nothing
  presentations->AddPresentedComponent(set1);
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  // The walk goes through set1 and set2, meets the empty third connection and stops, so the fourth
  // is not reached. S_FALSE therefore does not mean an empty list: two components were appended
  // before the stop.
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_FALSE);
  EXPECT_EQ(Labels(list), (Strings{"AnnotationSet.1", "AnnotationSet.2"}));
  QorListValQorBaseUnknown_var loaded;
  EXPECT_EQ(presentations->LoadPresentedComponent(loaded, bag), S_FALSE);
  EXPECT_EQ(loaded.Size(), 2);
  // Removal walks the same way: the second connection is detached, then the empty one ends the
  // walk with S_FALSE. Of four connections three remain, so this return value does not mean that
  // nothing was changed.
  EXPECT_EQ(presentations->RemovePresentedComponent(set2), S_FALSE);
  EXPECT_EQ(LayoutConnections(layout), 3);  // set 2 detached before the walk stopped
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentationsTest, OnlyPresentableComponentsAreAddedAndFailuresAreChecked) {
  QorIVynPresentationSet_var presentations(layout);
  QorBaseUnknown_var sheet = NewSheet();
  struct Case {
    const char* name;
    QorBaseUnknown* component;
    QorFailureSwitch* failing;
    const char* fragment;
    int connections;  // made by the add
  };
  // The first three rows fail before a connection exists. In the last one the connection is
  // already built when setting its target fails, and it stays under the layout, hence the 1.
  const Case cases[] = {{"not presentable", sheet, nullptr, kNullHandler, 0},
                        {"null", nullptr, nullptr, kNullHandler, 0},
                        {"no connection built", set1, &QorCoreTestSwitches::BuildConnection, kNullHandler, 0},
                        {"not attached", set1, &QorCoreTestSwitches::SetConnectionTarget, kBoolFalse, 1}};
  // The rows share one layout, so the expected count is a running total: 0, 0, 0 and then 1.
  int expected = 0;
  for (const Case& c : cases) {
    QorOMLog::Clear();
    // The switch is armed immediately before the add, so that no other core call uses up the
    // single failure.
    if (c.failing) c.failing->FailNext();
    EXPECT_EQ(presentations->AddPresentedComponent(QorBaseUnknown_var(c.component)), E_UNEXPECTED) << c.name;
    EXPECT_GE(CheckLines(c.fragment), 1) << c.name;
    expected += c.connections;
    EXPECT_EQ(LayoutConnections(layout), expected) << c.name;
  }
  // A clean-up that fails is logged, the add still succeeds.
  QorOMLog::Clear();
  QorCoreTestSwitches::CleanUpConnection.FailNext();
  EXPECT_EQ(presentations->AddPresentedComponent(set1), S_OK);
  EXPECT_EQ(CheckLines("BOOL IS FALSE: Internal error"), 1);
}

TEST_F(PresentationsTest, ListingFailuresOfTheConnectionsAreChecked) {
  QorIVynPresentationSet_var presentations(layout);
  presentations->AddPresentedComponent(set1);
  QorCoreTestSwitches::ListPLMChildren.FailNext();
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  // A listing that fails gives the same S_FALSE as a layout without connections; only the logged
  // line tells the two apart.
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_FALSE);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(PresentationsTest, ADetachThatFailsIsLoggedAndTheWalkGoesOn) {
  QorIVynPresentationSet_var presentations(layout);
  presentations->AddPresentedComponent(set1);
  presentations->AddPresentedComponent(set1);
  QorCoreTestSwitches::RemoveConnection.FailNext();
  // The result stays S_OK although the first of the two connections could not be detached and
  // still presents the component. The log line is the only sign of it.
  EXPECT_EQ(presentations->RemovePresentedComponent(set1), S_OK);
  EXPECT_EQ(CheckLines("BOOL IS FALSE: Internal error"), 1);
  EXPECT_EQ(LayoutConnections(layout), 1);  // the second was detached and cleaned up
}

TEST_F(PresentationsTest, WithoutBaseReferenceNothingIsPresentedOrAnnotated) {
  // Without this interface neither owner can reach its connections. Writing then fails with
  // E_UNEXPECTED and a logged null handler, while reading gives S_FALSE as if nothing were
  // presented.
  Withhold(layout, IID_QorIVynPLMEntity);
  Withhold(set2, IID_QorIVynPLMEntity);
  QorIVynPresentationSet_var presentations(layout);
  EXPECT_EQ(presentations->AddPresentedComponent(set1), E_UNEXPECTED);
  EXPECT_GE(CheckLines(kNullHandler), 1);
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(presentations->GetPresentedComponentList(list, bag), S_FALSE);
  // The lines logged for the layout are dropped, so that the next check speaks for the annotation
  // set alone.
  QorOMLog::Clear();
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  EXPECT_EQ(QorIVynAnnotatedProductAccess_var(set2)->SetAnnotatedProduct(product), E_UNEXPECTED);
  EXPECT_GE(CheckLines(kNullHandler), 1);
  // The failure comes before a connection is built, so nothing is left under the set.
  EXPECT_EQ(ProductConnections(set2), 0);
}

// ---- annotated product of an annotation set ----------------------------------------------------

TEST_F(PresentationsTest, ASetWithoutConnectionHasNoProductAndSettingOneMakesTheConnection) {
  QorIVynAnnotatedProductAccess_var access(set1);
  ASSERT_TRUE(access);
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_FALSE);
  EXPECT_EQ(access->LoadAnnotatedProduct(product, bag), S_FALSE);
  QorBaseUnknown_var reference = Session().CreateReference("PCCMemNMVReference");
  // Without a link, removal gives S_FALSE for a valid product. Once a link exists, removing a
  // product that does not match it gives S_OK instead, as a later test shows.
  EXPECT_EQ(access->RemoveAnnotatedProduct(reference), S_FALSE);
  EXPECT_EQ(access->SetAnnotatedProduct(reference), S_OK);
  EXPECT_EQ(ProductConnections(set1), 1);
  EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_OK);
  // The implementations are compared because the returned handle may hold another interface of the
  // same object.
  EXPECT_EQ(product->GetImpl(), reference.Get());
  EXPECT_TRUE(bag.Contains(reference));
  // Emptied so that the load cannot pass with the answer of the call before it.
  product = nullptr;
  EXPECT_EQ(access->LoadAnnotatedProduct(product, bag), S_OK);
  EXPECT_EQ(product->GetImpl(), reference.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentationsTest, TheSameProductChangesNothingAndAnotherReplacesTheLink) {
  QorIVynAnnotatedProductAccess_var access(set1);
  QorBaseUnknown_var product1 = Session().CreateReference("PCCMemNMVReference");
  // This product is made by CreateRepReference, so the replacement also covers a change from one
  // kind of component to another.
  QorBaseUnknown_var product2 = Session().CreateRepReference("PCCMemNMVRepReference");
  ASSERT_EQ(access->SetAnnotatedProduct(product1), S_OK);
  QorOMRecorder::Clear();
  EXPECT_EQ(access->SetAnnotatedProduct(product1), S_OK);
  // Setting the product that is already linked writes nothing: a new or changed connection would
  // have been cleaned up and so recorded here.
  EXPECT_TRUE(QorOMRecorder::Texts("connection").empty());
  EXPECT_EQ(ProductConnections(set1), 1);
  EXPECT_EQ(access->SetAnnotatedProduct(product2), S_OK);
  // The new link is made first; only then is the old one removed (its connection cleaned up and
  // gone), and the new connection is cleaned up.
  EXPECT_EQ(QorOMRecorder::Texts("connection"),
            (Strings{"CleanUp(AnnotatedProductCnt.1)", "CleanUp(AnnotatedProductCnt.2)"}));
  // Two connections exist for a moment during the replacement, and one is left once the old one is
  // cleaned up.
  EXPECT_EQ(ProductConnections(set1), 1);
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_OK);
  EXPECT_EQ(product->GetImpl(), product2.Get());
}

// A product linked but not loaded in the session is not given by the link; setting a product then
// still replaces that link, so the set annotates what it was given.
TEST_F(PresentationsTest, AProductNotLoadedIsReplacedByTheNewOne) {
  QorIVynAnnotatedProductAccess_var access(set1);
  QorBaseUnknown_var stored = Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var product2 = Session().CreateReference("PCCMemNMVReference");
  ASSERT_EQ(access->SetAnnotatedProduct(stored), S_OK);
  QorPLMComponent::Of(stored)->SetLoadedInSession(false);
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  // S_FALSE here does not prove that the set has no link: the connection is still there, but its
  // product is not in the session. Code that sets a product cannot rely on this answer to decide
  // whether an old link must go.
  ASSERT_EQ(access->GetAnnotatedProduct(product, bag), S_FALSE);
  // The first round replaces the link to the unloaded product with product2. The second goes back
  // to the stored product, which has to replace a link whose product is loaded.
  for (QorBaseUnknown* given : {product2.Get(), stored.Get()}) {
    EXPECT_EQ(access->SetAnnotatedProduct(QorBaseUnknown_var(given)), S_OK);
    EXPECT_EQ(ProductConnections(set1), 1);
    product = nullptr;
    // The link is read back by loading, because the product given in the second round is the one
    // marked as not loaded, which the plain getter would not return.
    EXPECT_EQ(access->LoadAnnotatedProduct(product, bag), S_OK);
    EXPECT_EQ(product ? product->GetImpl() : nullptr, given);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentationsTest, RemovingAnotherProductKeepsTheLink) {
  QorIVynAnnotatedProductAccess_var access(set1);
  QorBaseUnknown_var product1 = Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var product2 = Session().CreateReference("PCCMemNMVReference");
  ASSERT_EQ(access->SetAnnotatedProduct(product1), S_OK);
  // S_OK does not say that a link was removed. The product differs from the linked one, so the
  // connection stays, and only the count shows it.
  EXPECT_EQ(access->RemoveAnnotatedProduct(product2), S_OK);
  EXPECT_EQ(ProductConnections(set1), 1);
  EXPECT_EQ(access->RemoveAnnotatedProduct(QorBaseUnknown_var()), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(access->RemoveAnnotatedProduct(product1), S_OK);
  EXPECT_EQ(ProductConnections(set1), 0);
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_FALSE);
}

TEST_F(PresentationsTest, OnlyAnnotatedComponentsCanBeAnnotatedAndFailuresAreChecked) {
  QorIVynAnnotatedProductAccess_var access(set1);
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  struct Case {
    const char* name;
    QorBaseUnknown* candidate;
    QorFailureSwitch* failing;
    const char* fragment;
  };
  const Case cases[] = {{"a sheet", NewSheet(), nullptr, kNullHandler},
                        {"null", nullptr, nullptr, kNullHandler},
                        {"no connection built", product, &QorCoreTestSwitches::BuildConnection, kNullHandler},
                        {"not set", product, &QorCoreTestSwitches::SetConnectionTarget, kBoolFalse}};
  // The rows share one annotation set, which has no product at the start. The checks after the
  // loop cover all of them together: none of the failed calls may leave a link behind.
  for (const Case& c : cases) {
    QorOMLog::Clear();
    if (c.failing) c.failing->FailNext();
    EXPECT_EQ(access->SetAnnotatedProduct(QorBaseUnknown_var(c.candidate)), E_UNEXPECTED) << c.name;
    EXPECT_GE(CheckLines(c.fragment), 1) << c.name;
  }
  QorBaseUnknown_var none;
  QorOmbLifeCycleRootsBag bag;
  // The connection that failed to be set is cleaned up and gone: the set has no product.
  EXPECT_EQ(access->GetAnnotatedProduct(none, bag), S_FALSE);
  // This differs from the layout, where a connection whose target could not be set stays and is
  // counted.
  EXPECT_EQ(ProductConnections(set1), 0);
}

// A change of product that fails at any step keeps the old link: the set still annotates the
// product it had, through one connection, and takes the new product once the core works again.
TEST_F(PresentationsTest, AFailedChangeOfProductKeepsTheOldLink) {
  QorIVynAnnotatedProductAccess_var access(set1);
  QorBaseUnknown_var product1 = Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var product2 = Session().CreateReference("PCCMemNMVReference");
  ASSERT_EQ(access->SetAnnotatedProduct(product1), S_OK);
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
  } cases[] = {{"the links cannot be listed", &QorCoreTestSwitches::ListPLMChildren},
               {"no connection built", &QorCoreTestSwitches::BuildConnection},
               {"the new link cannot be set", &QorCoreTestSwitches::SetConnectionTarget},
               {"the old link cannot be removed", &QorCoreTestSwitches::RemoveConnection}};
  // The rows run on the same set, so each one relies on the row before having left product1
  // linked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    // The switch fails a single core call and is used up by the change of product, so the getter
    // further down can list the connections again, even in the first row.
    c.failing->FailNext();
    EXPECT_EQ(access->SetAnnotatedProduct(product2), E_UNEXPECTED);
    EXPECT_GE(QorOMLog::Errors().size(), 1u);
    QorBaseUnknown_var product;
    QorOmbLifeCycleRootsBag bag;
    EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_OK);
    EXPECT_EQ(product ? product->GetImpl() : nullptr, product1.Get());
    // In the last row the new connection is already made when removing the old one fails, so two
    // exist at that point. A count of 1 together with product1 shows that the new one was taken
    // back. In the row before it, the connection that was built but not set has to go as well.
    EXPECT_EQ(ProductConnections(set1), 1);
  }
  // The same change now succeeds with no repair in between, so the four failures left nothing that
  // blocks a retry.
  EXPECT_EQ(access->SetAnnotatedProduct(product2), S_OK);
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->GetAnnotatedProduct(product, bag), S_OK);
  EXPECT_EQ(product ? product->GetImpl() : nullptr, product2.Get());
  EXPECT_EQ(ProductConnections(set1), 1);
}

}  // namespace
