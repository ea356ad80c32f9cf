// The 3D display adapter's tree: its bags in order, the product's parking and ghost, a build
// again, a print picture that borrows the bags its capture's layout display has built, and the
// branches modifications rebuild.
#include "VynCaptureDoubles.h"
#include "VynDisplayAdapter.h"
#include "VynTestKit.h"

#include "frame/QorVynSettings.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "Qor2DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIAnnViewTextFactory.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVisProperties.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebSupportPlane.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisFilter.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorVynSectionDressUp.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

TEST_F(AdapterTest, ACaptureShownGivesTheWholeTreeInItsOrder) {
  ASSERT_TRUE(visu);
  ASSERT_NE(adapter, nullptr);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  const std::string dump = Dump();
  // The product bag under the sectioned bag holds the cell's context representation; a capture
  // without section is sectioned by the plane filter of its clip-plane synthesis (no plane here).
  EXPECT_EQ(dump.substr(0, dump.find("  QorVynSupportPlaneBagRep")),
            "QorVynAnnotationSetLikeBagRep\n"
            "  QorRyxFMB3DBagRep\n"
            "    QorVyn3DBagRep [plane clipping mode 124: 0 plane(s)]\n"
            "      QorVynAnnotatedProductBagRep\n"
            "        Qor3DPolylineRep context rep of root occurrence of " +
                QorOMRecorder::Label(product) + "\n");
  EXPECT_EQ(adapter->GetAnnotatedProductRep()->GetChild(1), adapter->GetContextRep());
  EXPECT_NE(dump.find("  QorVynSupportPlaneBagRep"), std::string::npos);
  EXPECT_NE(dump.find("    Qor3DPolylineRep rep of " + QorOMRecorder::Label(doc->mbdView)), std::string::npos);
  EXPECT_NE(dump.find("    Qor3DPolylineRep rep of " + QorOMRecorder::Label(doc->supplementalGeometry)),
            std::string::npos);
  // Children of the root: clipped, support planes, ghost (hidden), section dress-up.
  ASSERT_EQ(root->GetChildCount(), 4);
  EXPECT_EQ(root->GetChild(1), adapter->GetClippedRep());
  EXPECT_EQ(root->GetChild(2), adapter->GetSupportPlaneRep());
  EXPECT_EQ(root->GetChild(3), adapter->GetGhostRep());
  EXPECT_FALSE(root->GetChild(3)->IsShown());
  EXPECT_EQ(root->GetChild(4), adapter->GetSectionDressUpRep());
  EXPECT_EQ(adapter->GetSupplementalGeometryRep(), adapter->GetSupportPlaneRep());
  EXPECT_TRUE(adapter->IsRepComplete());
}

TEST_F(AdapterTest, NoteAndCutViewsParkTheirProduct) {
  struct Case {
    int viewType;
    bool dressUp;
  } const cases[] = {{20, false}, {10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewType);
    SetViewType(c.viewType);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* product = adapter->GetAnnotatedProductRep();
    EXPECT_FALSE(adapter->GetSectionedRep()->Contains(product));
    EXPECT_TRUE(adapter->GetParkingBag()->Contains(product));
    EXPECT_EQ(adapter->GetSectionDressUpRep() != nullptr, c.dressUp);
    EXPECT_EQ(root->GetChildCount(), c.dressUp ? 4 : 3);
    adapter->ResetRep();
    root->Release();
    root = nullptr;
  }
}

TEST_F(AdapterTest, InGhostModeTheProductHasTwoParentsAndTheGhostIsHidden) {
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(1);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);  // shown in the set's context
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  QorRep* product = adapter->GetAnnotatedProductRep();
  EXPECT_TRUE(adapter->GetSectionedRep()->Contains(product));
  EXPECT_TRUE(adapter->GetGhostRep()->Contains(product));
  EXPECT_FALSE(adapter->GetGhostRep()->IsShown());
}

TEST_F(AdapterTest, ASecondBuildWithoutResetFailsAndAResetGivesANewCompleteTree) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(visu->BuildRep(), nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);  // the parking bag, then BuildRep's own
  root->Release();
  root = nullptr;
  QorOMLog::Clear();
  // The failed build left a tree of its own; a reset destroys it, the ghost bag with it.
  const long reps = QorRep::LiveReps();
  const long weak = QorRepWeakRef::LiveWeakRefs();
  EXPECT_EQ(adapter->ResetRep(), S_OK);
  EXPECT_LT(QorRep::LiveReps(), reps);
  EXPECT_LT(QorRepWeakRef::LiveWeakRefs(), weak);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(adapter->IsRepComplete());
  EXPECT_EQ(root->GetChildCount(), 4);
}

namespace {
std::vector<QorRep*> ChildrenOf(const QorRep* iBag) {
  std::vector<QorRep*> list;
  for (int i = 1; iBag && i <= iBag->GetChildCount(); ++i) list.push_back(iBag->GetChild(i));
  return list;
}

/// The capture's display in its layout (its registered layout context), built while it lives: its
/// clipped bag holds its sectioned bag, which holds its product unless the view type parks it.
class CaptureDisplay {
 public:
  explicit CaptureDisplay(QorBaseUnknown* iCapture) : context(iCapture) {
    if (context) bag = context->BuildRep();
  }
  ~CaptureDisplay() {
    if (context) context->UnreferenceRep();
    if (bag) bag->Release();
  }
  CaptureDisplay(const CaptureDisplay&) = delete;
  CaptureDisplay& operator=(const CaptureDisplay&) = delete;
  QorRep* Clipped() { return context->GetClippedRep(); }
  QorRep* Sectioned() { return context->GetSectionedRep(); }
  QorRep* Product() { return context->GetAnnotatedProductRep(); }

  VYNI3DVisuLayoutContext_var context;
  QorRep* bag = nullptr;  // the capture bag, with the reference its build gave
};
}  // namespace

TEST_F(AdapterTest, APrintPictureShowsTheBagsItsCapturesDisplayHasFilled) {
  struct Case {
    const char* what;
    bool print;
    bool displayBuilt;
    bool clippedBorrowed;
  };
  const Case cases[] = {
      {"the display's filled clipped bag", true, true, true},
      {"nothing to borrow: the display is not built", true, false, false},
      {"not printing", false, true, false},
  };
  adapter->SetInLayoutContext(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<CaptureDisplay> display;
    if (c.displayBuilt) {
      display.emplace(doc->capture);
      ASSERT_NE(display->bag, nullptr);
    }
    QorRep* clipped = display ? display->Clipped() : nullptr;
    QorRep* sectioned = display ? display->Sectioned() : nullptr;
    ASSERT_EQ(clipped != nullptr, c.displayBuilt);
    const std::vector<QorRep*> inClippedBefore = ChildrenOf(clipped);
    const std::vector<QorRep*> inSectionedBefore = ChildrenOf(sectioned);
    if (display) {
      ASSERT_EQ(inClippedBefore, std::vector<QorRep*>{sectioned});
      ASSERT_EQ(inSectionedBefore, std::vector<QorRep*>{display->Product()});
    }

    adapter->SetPrintContext(c.print);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* ownClipped = adapter->GetClippedRep();
    EXPECT_EQ(root->GetChild(1), c.clippedBorrowed ? clipped : ownClipped);
    EXPECT_EQ(ownClipped == nullptr, c.clippedBorrowed);
    if (ownClipped) {
      // Its own clipped bag holds its own sectioned bag, with its own product.
      ASSERT_EQ(ownClipped->GetChildCount(), 1);
      QorRep* inClipped = ownClipped->GetChild(1);
      EXPECT_NE(inClipped, sectioned);
      EXPECT_EQ(ChildrenOf(inClipped), std::vector<QorRep*>{adapter->GetAnnotatedProductRep()});
    }
    // A borrowed bag stays the display's: what the display put in it stays, and a filled clipped
    // bag gets no sectioned bag of the print's.
    EXPECT_EQ(ChildrenOf(clipped), inClippedBefore);
    EXPECT_EQ(ChildrenOf(sectioned), inSectionedBefore);
    root->Release();
    root = nullptr;
    EXPECT_EQ(adapter->ResetRep(), S_OK);
    EXPECT_EQ(ChildrenOf(clipped), inClippedBefore);
    EXPECT_EQ(ChildrenOf(sectioned), inSectionedBefore);
  }
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
}

TEST_F(AdapterTest, APrintPictureLeavesTheDisplaysSectionedBagAsItFoundIt) {
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);  // the session of the ghost mode
  QorWxnBgndEmbeddedCell* cell = VYNIVisuAccess_var(doc->capture)->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  struct Case {
    const char* what;
    int viewType;
    int ghostMode;
  } const cases[] = {
      {"the display's filled clipped bag", 12, 0},
      {"the clipped bag of a cut view", 10, 0},
      {"the clipped bag of a note view", 20, 0},
      {"the clipped bag in ghost mode", 12, 1},
  };
  adapter->SetInLayoutContext(true);
  adapter->SetPrintContext(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetViewType(c.viewType);
    QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(c.ghostMode);
    CaptureDisplay display(doc->capture);
    ASSERT_NE(display.bag, nullptr);
    QorRep* clipped = display.Clipped();
    QorRep* sectioned = display.Sectioned();
    QorRep* displayProduct = display.Product();
    ASSERT_NE(clipped, nullptr);
    ASSERT_NE(displayProduct, nullptr);
    const std::vector<QorRep*> before = ChildrenOf(sectioned);
    const std::size_t productParents = displayProduct->GetParents().size();
    const long loans = cell->GetContextRepLoans();

    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    // Nothing of the print's own goes into the display's bags, and no product bag of its own is
    // kept: the print shows the display's product, and gives the context rep back.
    EXPECT_EQ(ChildrenOf(sectioned), before);
    EXPECT_EQ(clipped->GetChildCount(), 1);
    EXPECT_EQ(adapter->GetAnnotatedProductRep(), displayProduct);
    EXPECT_EQ(cell->GetContextRepLoans(), loans);
    EXPECT_FALSE(adapter->GetParkingBag()->Contains(displayProduct));
    EXPECT_EQ(adapter->GetGhostRep()->Contains(displayProduct), c.ghostMode == 1);
    root->Release();
    root = nullptr;
    EXPECT_EQ(adapter->ResetRep(), S_OK);
    EXPECT_EQ(ChildrenOf(sectioned), before);
    EXPECT_EQ(clipped->GetChildCount(), 1);
    EXPECT_EQ(displayProduct->GetParents().size(), productParents);
  }
  SetViewType(12);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(0);
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
}

TEST_F(AdapterTest, UnreferencingTwiceIsHarmlessAndGivesTheContextRepBack) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  QorWxnBgndEmbeddedCell* cell = VYNIVisuAccess_var(doc->capture)->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetContextRepLoans(), 1);
  visu->UnreferenceRep();
  EXPECT_EQ(cell->GetContextRepLoans(), 0);
  EXPECT_EQ(adapter->GetRootRep(), nullptr);
  visu->UnreferenceRep();
  EXPECT_EQ(cell->GetContextRepLoans(), 0);
}

TEST_F(AdapterTest, ASectionViewIsCompleteOnlyWithItsCappingWhileSectioningIsOn) {
  SetViewType(9);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(adapter->IsRepComplete());
  setenv("QOR_NTOQ_SECTIONING", "0", 1);
  QorVynSettings::ResetForTests();
  EXPECT_TRUE(adapter->IsRepComplete());
  unsetenv("QOR_NTOQ_SECTIONING");
}

TEST_F(AdapterTest, ATreeRebuiltByUpdateFiltersIsHeldByTheDisplay) {
  SetViewType(9);  // a section view without capping: never complete while sectioning is on
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  ASSERT_FALSE(adapter->IsRepComplete());
  const long reps = QorRep::LiveReps();
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  QorRep* rebuilt = adapter->GetRootRep();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, root);
  // The new tree is the display's own: given while it may be used, gone at UnreferenceRep.
  EXPECT_EQ(visu->GetRep(), rebuilt);
  visu->UnreferenceRep();
  root->Release();
  root = nullptr;
  EXPECT_LT(QorRep::LiveReps(), reps);
}

TEST_F(AdapterTest, SettingTheSameAnnotationSetKeepsTheTreeAndAnotherResetsIt) {
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  EXPECT_NE(adapter->GetRootRep(), nullptr);
  EXPECT_EQ(adapter->SetAnnotationSet(QorBaseUnknown_var()), S_OK);
  EXPECT_EQ(adapter->GetRootRep(), nullptr);
}

TEST_F(AdapterTest, BeforeABuildNothingIsHandled) {
  QorModify modification(doc->capture);
  EXPECT_EQ(visu->ModifyRep(modification), 0);
}

TEST_F(AdapterTest, ModificationsRebuildTheBranchTheyConcern) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  QorOMRecorder::Clear();
  // A notification of no handled kind goes to the platform, which answers 0: traced with 666.
  QorDbiModifyInSupportPlane unknown(doc->capture, doc->view1);
  EXPECT_EQ(visu->ModifyRep(unknown), 0);
  EXPECT_EQ(QorOMRecorder::Texts("trace"), std::vector<std::string>{"QorSysBftier(666, VYNE3DVisuAdapter::ModifyRep)"});
  // A 2D placement change is answered without a change; a 3D one refreshes (a new section dress-up).
  const std::string before = Dump();
  QorRep* dressUp = adapter->GetSectionDressUpRep();
  QorZebModifyMatrix matrix(doc->capture);
  EXPECT_EQ(visu->ModifyRep(matrix), 1);
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(adapter->GetSectionDressUpRep(), dressUp);
  QorZebModifyMatrix3D matrix3D(doc->capture);
  EXPECT_EQ(visu->ModifyRep(matrix3D), 1);
  EXPECT_NE(adapter->GetSectionDressUpRep(), nullptr);
  EXPECT_EQ(Dump(), before);  // the same tree, made again
}

TEST_F(AdapterTest, TheModificationTraceNamesTheObjectsByTheirAliases) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  setenv("VYN_NEW_VISU_TRACES", "4", 1);
  QorVynSettings::ResetForTests();
  QorPLMComponent::Of(doc->capture)->SetAttribute("PLM_ExternalID", "Front view");
  const QorBaseUnknown_var foreign = doc->Session().CreateForeign("AdapterTestForeign");
  QorOMRecorder::Clear();
  QorZebModifyMatrix onCapture(doc->capture);
  QorZebModifyMatrix onForeign(foreign);  // an object without alias gives an empty name
  EXPECT_EQ(visu->ModifyRep(onCapture), 1);
  EXPECT_EQ(visu->ModifyRep(onForeign), 1);
  unsetenv("VYN_NEW_VISU_TRACES");
  QorVynSettings::ResetForTests();
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{
                "QorSysBftier(999, VYNE3DVisuAdapter::ModifyRep Front view Cap Front view Obj Front view Notif "
                "QorZebModifyMatrix)",
                "QorSysBftier(999, VYNE3DVisuAdapter::ModifyRep Front view Cap Front view Obj  Notif "
                "QorZebModifyMatrix)"}));
}

TEST_F(AdapterTest, AnAddedSupplementalGeometryRefillsTheSupportPlanesOrReplacesThemByTheConnectSetting) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  QorBaseUnknown_var geometry = VynKit::NewSupplementalGeometry();
  QorBaseUnknown_var added = VynKit::NewSupplementalGeometryInstance(geometry, doc->capture);
  for (const char* connect : {"0", "1"}) {
    SCOPED_TRACE(connect);
    setenv("VYN_VIEW_CONNECT_QMV", connect, 1);
    QorVynSettings::ResetForTests();
    QorRep* planes = adapter->GetSupportPlaneRep();
    planes->AddRef();  // kept, to tell it from a new bag
    QorDbiModifyAddChild addChild(doc->capture, added);
    EXPECT_EQ(visu->ModifyRep(addChild), 1);
    QorRep* after = adapter->GetSupportPlaneRep();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after == planes, connect[0] == '0');  // refilled in place, or replaced
    EXPECT_TRUE(root->Contains(after));
    EXPECT_EQ(root->Contains(planes), connect[0] == '0');
    EXPECT_EQ(after->GetChildCount(), 3);  // the MBD view and both geometries
    planes->Release();
  }
  unsetenv("VYN_VIEW_CONNECT_QMV");
  QorVynSettings::ResetForTests();
}

// ---- ghost look ------------------------------------------------------------------------------------

}  // namespace
