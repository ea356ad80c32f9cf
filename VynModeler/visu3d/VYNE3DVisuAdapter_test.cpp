#include "VynCaptureDoubles.h"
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

// The adapter base under test, as a capture's or an annotation set's 3D display derives it; the
// per-type displays, which add their own steps, are tested on their own.
class AdapterTestVisu : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(AdapterTestVisu)
};
QOR_IMPLEMENT_CLASS(AdapterTestVisu, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNCapture",
                    "PCCMemVYNAnnotationSet")
QOR_OM_DEFINE_TIE(VYNI3DVisu, AdapterTestVisu, TypeOfClass_LinkedTie)

// The capture's display layout context reduced to the two bags a print picture borrows.
class AdapterTestDisplayContext : public QorExtIVisu {
  QOR_DECLARE_CLASS(AdapterTestDisplayContext)
 public:
  HRESULT SetAnnotationSet(const QorBaseUnknown_var&) { return S_OK; }
  HRESULT SetFather(const QorBaseUnknown_var&) { return S_OK; }
  QorRep* GetLayoutRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return s_product; }
  QorRep* GetSectionedRep() { return s_sectioned; }
  QorRep* GetClippedRep() { return s_clipped; }
  QorRep* GetRootRep() { return nullptr; }
  QorRep* GetSupportPlaneRep() { return nullptr; }
  HRESULT GetFather(QorBaseUnknown_var&) { return S_OK; }
  HRESULT GetAnnotationSet(QorBaseUnknown_var&) { return S_OK; }
  HRESULT BuildLayoutRepPath(const QorPathElement&, QorRepPath&) { return S_OK; }
  HRESULT UpdateFilters() { return S_OK; }
  static QorRep* s_clipped;
  static QorRep* s_sectioned;
  static QorRep* s_product;
};
QorRep* AdapterTestDisplayContext::s_clipped = nullptr;
QorRep* AdapterTestDisplayContext::s_sectioned = nullptr;
QorRep* AdapterTestDisplayContext::s_product = nullptr;
QOR_IMPLEMENT_CLASS(AdapterTestDisplayContext, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNCapture")
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContext, AdapterTestDisplayContext, TypeOfClass_LinkedTie)

/// The profile points of the clippings the captures give; none: the captures give no clipping.
static std::vector<QorMathPoint>& ClippingPoints() {
  static std::vector<QorMathPoint> points;
  return points;
}

/// The clipping access of every capture gives a new test clipping while it has points.
static void GiveTheTestClipping(VynScriptedClippingAccess& ioAccess) {
  ioAccess.script.clipping = [](QorBaseUnknown*) {
    QorBaseUnknown_var held;
    if (!ClippingPoints().empty()) VynCaptureClipping::New(held)->points = ClippingPoints();
    return held;
  };
}

namespace {

std::string Name(const QorRep* iRep) {
  const std::string label = QorOMRecorder::Label(const_cast<QorRep*>(iRep));
  return label.find('#') == std::string::npos ? label : std::string();
}

/// The document's capture, shown with a cell (its annotation set annotates a product), one MBD view
/// (made by the cell) and one supplemental geometry.
class AdapterTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    setenv("VYN_MBD_CELL", "1", 1);
    QorVynSettings::ResetForTests();
    m_doubles.AddTie<VYNI3DVisu, &CreateTIEVYNI3DVisuAdapterTestVisu>("PCCMemVYNCapture");
    m_doubles.AddTie<VYNI3DVisu, &CreateTIEVYNI3DVisuAdapterTestVisu>("PCCMemVYNAnnotationSet");
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    held.push_back(VynKit::PlaceViewRadians(doc->mbdView, doc->capture));
    held.push_back(VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture));
    visu = VYNI3DVisu_var(doc->capture);
    adapter = static_cast<AdapterTestVisu*>(AdapterOf(doc->capture));
  }
  void TearDown() override {
    if (root) root->Release();
    root = nullptr;
    adapter = nullptr;
    visu = nullptr;
    held.clear();
    product = nullptr;
    doc.reset();
    m_doubles.Clear();
    unsetenv("VYN_MBD_CELL");
    QorVynSettings::ResetForTests();
    VynKitTest::TearDown();
  }
  static VYNE3DVisuAdapter* AdapterOf(QorBaseUnknown* iObject) {
    for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iObject))
      if (extension->IsAKindOf("VYNE3DVisuAdapter")) return static_cast<VYNE3DVisuAdapter*>(extension);
    return nullptr;
  }
  void SetViewType(int iType) {
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = iType;
  }
  std::string Dump() const { return QorDumpRepTree(root, &Name); }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  std::vector<QorBaseUnknown_var> held;
  VYNI3DVisu_var visu;
  VYNE3DVisuAdapter* adapter = nullptr;
  QorRep* root = nullptr;

 private:
  VynKit::Doubles m_doubles;
};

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

TEST_F(AdapterTest, APrintPictureShowsTheBagsItsCapturesDisplayHasFilled) {
  VynKit::Doubles display;
  display.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextAdapterTestDisplayContext>(
      "PCCMemVYNCapture");
  // The display's bags, each holding what the display put in it (kept here too, to refill them).
  QorVyn3DBagRep* clipped = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* sectioned = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* empty = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* clippedContent = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* sectionedContent = QorVyn3DBagRep::CreateRep();
  const auto refill = [&] {
    for (QorVyn3DBagRep* bag : {clipped, sectioned, empty}) bag->RemoveAllChildren();
    clipped->AddChild(clippedContent);
    sectioned->AddChild(sectionedContent);
  };
  struct Case {
    const char* what;
    bool print;
    QorRep* displayClipped;
    QorRep* displaySectioned;
    bool clippedBorrowed, sectionedBorrowed;
  };
  const Case cases[] = {
      {"the display's filled clipped bag", true, clipped, sectioned, true, false},
      {"no clipped bag: the display's filled sectioned bag in an own clipped bag", true, nullptr, sectioned, false,
       true},
      {"an empty sectioned bag is filled with the product", true, nullptr, empty, false, true},
      {"nothing to borrow", true, nullptr, nullptr, false, false},
      {"not printing", false, clipped, sectioned, false, false},
  };
  adapter->SetInLayoutContext(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refill();
    adapter->SetPrintContext(c.print);
    AdapterTestDisplayContext::s_clipped = c.displayClipped;
    AdapterTestDisplayContext::s_sectioned = c.displaySectioned;
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* ownClipped = adapter->GetClippedRep();
    EXPECT_EQ(root->GetChild(1), c.clippedBorrowed ? c.displayClipped : ownClipped);
    EXPECT_EQ(ownClipped == nullptr, c.clippedBorrowed);
    if (ownClipped) {
      ASSERT_EQ(ownClipped->GetChildCount(), 1);
      QorRep* inClipped = ownClipped->GetChild(1);
      EXPECT_EQ(inClipped == c.displaySectioned, c.sectionedBorrowed);
    }
    // A borrowed bag stays the display's: what the display put in it stays, an empty one gets the
    // product, and a filled clipped bag gets no sectioned bag of the print's.
    EXPECT_EQ(clipped->GetChildCount(), 1);
    EXPECT_EQ(sectioned->GetChild(1), sectionedContent);
    EXPECT_EQ(empty->GetChildCount() > 0, c.displaySectioned == empty);
    root->Release();
    root = nullptr;
    EXPECT_EQ(adapter->ResetRep(), S_OK);
    EXPECT_EQ(clipped->GetChild(1), clippedContent);
    EXPECT_EQ(sectioned->GetChild(1), sectionedContent);
  }
  AdapterTestDisplayContext::s_clipped = AdapterTestDisplayContext::s_sectioned = nullptr;
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
  for (QorVyn3DBagRep* bag : {clipped, sectioned, empty, clippedContent, sectionedContent}) {
    bag->RemoveAllChildren();
    bag->Release();
  }
}

TEST_F(AdapterTest, APrintPictureLeavesTheDisplaysSectionedBagAsItFoundIt) {
  VynKit::Doubles display;
  display.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextAdapterTestDisplayContext>(
      "PCCMemVYNCapture");
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);  // the session of the ghost mode
  QorWxnBgndEmbeddedCell* cell = VYNIVisuAccess_var(doc->capture)->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  // The display's tree: its clipped bag holds its sectioned bag, which holds its product.
  QorVyn3DBagRep* clipped = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* sectioned = QorVyn3DBagRep::CreateRep();
  QorVyn3DBagRep* displayProduct = QorVyn3DBagRep::CreateRep();
  const auto children = [](const QorRep* iBag) {
    std::vector<QorRep*> list;
    for (int i = 1; i <= iBag->GetChildCount(); ++i) list.push_back(iBag->GetChild(i));
    return list;
  };
  struct Case {
    const char* what;
    bool clippedBorrowed;  // else only the sectioned bag is
    bool filled;           // the display has put its product into its sectioned bag
    int viewType;
    int ghostMode;
  } const cases[] = {
      {"the display's filled clipped bag", true, true, 12, 0},
      {"the display's filled sectioned bag", false, true, 12, 0},
      {"the filled sectioned bag of a cut view", false, true, 10, 0},
      {"the filled sectioned bag of a note view", false, true, 20, 0},
      {"the filled sectioned bag in ghost mode", false, true, 12, 1},
      {"an empty sectioned bag, which the print fills", false, false, 12, 0},
  };
  adapter->SetInLayoutContext(true);
  adapter->SetPrintContext(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetViewType(c.viewType);
    QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(c.ghostMode);
    clipped->RemoveAllChildren();
    sectioned->RemoveAllChildren();
    clipped->AddChild(sectioned);
    if (c.filled) sectioned->AddChild(displayProduct);
    AdapterTestDisplayContext::s_clipped = c.clippedBorrowed ? clipped : nullptr;
    AdapterTestDisplayContext::s_sectioned = sectioned;
    AdapterTestDisplayContext::s_product = c.filled ? displayProduct : nullptr;
    const std::vector<QorRep*> before = children(sectioned);
    const long loans = cell->GetContextRepLoans();

    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    if (c.filled) {
      // Nothing of the print's own goes into the display's bags, and no product bag of its own is
      // kept: the print shows the display's product, and gives the context rep back.
      EXPECT_EQ(children(sectioned), before);
      EXPECT_EQ(clipped->GetChildCount(), 1);
      EXPECT_EQ(adapter->GetAnnotatedProductRep(), displayProduct);
      EXPECT_EQ(cell->GetContextRepLoans(), loans);
      EXPECT_FALSE(adapter->GetParkingBag()->Contains(displayProduct));
      EXPECT_EQ(adapter->GetGhostRep()->Contains(displayProduct), c.ghostMode == 1);
    } else {
      ASSERT_EQ(sectioned->GetChildCount(), 1);
      EXPECT_EQ(sectioned->GetChild(1), adapter->GetAnnotatedProductRep());
    }
    root->Release();
    root = nullptr;
    EXPECT_EQ(adapter->ResetRep(), S_OK);
    EXPECT_EQ(children(sectioned), before);
    EXPECT_EQ(clipped->GetChildCount(), 1);
    EXPECT_EQ(displayProduct->GetParents().size(), c.filled ? 1u : 0u);
  }
  SetViewType(12);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(0);
  AdapterTestDisplayContext::s_clipped = AdapterTestDisplayContext::s_sectioned = nullptr;
  AdapterTestDisplayContext::s_product = nullptr;
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
  for (QorVyn3DBagRep* bag : {clipped, sectioned, displayProduct}) {
    bag->RemoveAllChildren();
    bag->Release();
  }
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

class CappingTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // A plane section of every capture, with no profile and no extensions.
    m_section.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    m_section->script.answersExtensions = false;
  }
  void TearDown() override {
    m_section.reset();
    unsetenv("QOR_NTOQ_SECTIONING");
    AdapterTest::TearDown();
  }
  std::optional<VynScriptedCaptureSection> m_section;
};

TEST_F(CappingTest, ASectionedCaptureShowsTheCappingOfItsSectionResultUnderTheDressUpBag) {
  struct Case {
    int viewType;
    const char* sectioning;  // null: unset
    bool capping;
    bool complete;
  } const cases[] = {
      {9, nullptr, true, true},    // a section view with its capping is complete
      {1, nullptr, true, true},    // any sectioned capture is capped
      {11, nullptr, false, true},  // a detail view without a dress-up of its own shows none
      {9, "0", false, true},       // sectioning off: no capping, and none is asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewType);
    if (c.sectioning)
      setenv("QOR_NTOQ_SECTIONING", c.sectioning, 1);
    else
      unsetenv("QOR_NTOQ_SECTIONING");
    QorVynSettings::ResetForTests();
    SetViewType(c.viewType);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* capping = adapter->GetCappingRep();
    EXPECT_EQ(capping != nullptr, c.capping);
    if (capping) {
      EXPECT_EQ(Name(capping), "capping of " + QorOMRecorder::Label(doc->capture));
      ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
      EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChild(1), capping);
    }
    EXPECT_EQ(adapter->IsRepComplete(), c.complete);
    adapter->ResetRep();
    EXPECT_EQ(adapter->GetCappingRep(), nullptr);
    root->Release();
    root = nullptr;
  }
}

TEST_F(CappingTest, ARefreshReplacesTheCappingAndTheSectionResultIsKeptOnce) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(adapter->GetCappingRep(), nullptr);
  const long reps = QorRep::LiveReps();
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  QorRep* capping = adapter->GetCappingRep();
  ASSERT_NE(capping, nullptr);
  EXPECT_TRUE(adapter->GetSectionDressUpRep()->Contains(capping));
  EXPECT_EQ(QorRep::LiveReps(), reps);  // the previous result and its capping went
}

class DressUpTest : public CappingTest {
 protected:
  void SetUp() override {
    CappingTest::SetUp();
    s_dressUp = QorVynSectionDressUp::Create("DressUp.1");
    // The capture's section gives the dress-up, and no other feature.
    m_priv.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    m_priv->script.feature = [](int iPosition, QorBaseUnknown*, QorBaseUnknown_var& oFeature) {
      if (iPosition == 24) oFeature = s_dressUp;
      return S_OK;
    };
  }
  void TearDown() override {
    if (adapter) adapter->ResetRep();
    m_priv.reset();
    s_dressUp = QorBaseUnknown_var();
    unsetenv("VYN_QMV_CAPPING_PERFO");
    CappingTest::TearDown();
  }
  static QorBaseUnknown_var DressUp() { return s_dressUp; }
  /// The dress-up's display of the plain scene, the layout or the print.
  static QorIVisu_var DisplayOf(bool iInLayoutContext, bool iPrint) {
    if (!iInLayoutContext) return QorIVisu_var(VYNI3DVisu_var(DressUp()));
    if (!iPrint) return QorIVisu_var(VYNI3DVisuLayoutContext_var(DressUp()));
    return QorIVisu_var(VYNI3DVisuLayoutContextPrint_var(DressUp()));
  }

 private:
  std::optional<VynScriptedCaptureSectionPriv> m_priv;
  static inline QorBaseUnknown_var s_dressUp;
};

TEST_F(DressUpTest, TheCappingIsTheDressUpsRepresentationOfTheDisplayInUseAndIsUnreferencedAtRelease) {
  struct Case {
    bool inLayoutContext;
    bool print;
    const char* display;
  } const cases[] = {{false, false, "3D"}, {true, false, "layout"}, {true, true, "print"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    // The platform shows every display of the dress-up; the capture's takes the one of its context.
    for (const auto& [inLayout, print] : {std::pair{false, false}, {true, false}, {true, true}})
      ASSERT_NE(DisplayOf(inLayout, print)->GiveRep(), nullptr);
    adapter->SetInLayoutContext(c.inLayoutContext);
    adapter->SetPrintContext(c.print);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* capping = adapter->GetCappingRep();
    ASSERT_NE(capping, nullptr);
    EXPECT_EQ(Name(capping), std::string("dress-up of DressUp.1 (") + c.display + ")");
    EXPECT_EQ(capping, DisplayOf(c.inLayoutContext, c.print)->GetRep());
    ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
    EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChild(1), capping);
    EXPECT_EQ(Dump().find("capping of"), std::string::npos);  // no section result is run
    // A refresh releases the capping: the display in use forgets its representation, the others not.
    ASSERT_EQ(adapter->RefreshRep(), S_OK);
    for (const auto& [inLayout, print] : {std::pair{false, false}, {true, false}, {true, true}}) {
      const bool inUse = inLayout == c.inLayoutContext && print == c.print;
      EXPECT_EQ(DisplayOf(inLayout, print)->GetRep() == nullptr, inUse) << inLayout << print;
      DisplayOf(inLayout, print)->UnreferenceRep();
    }
    adapter->ResetRep();
    root->Release();
    root = nullptr;
  }
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
}

TEST_F(DressUpTest, TheCappingPerformanceSettingKeepsOnlyADetailCapturesDressUpReferenced) {
  struct Case {
    int viewType;
    const char* perfo;  // null: unset
    bool unreferenced;
  } const cases[] = {{11, "1", false}, {11, nullptr, true}, {9, "1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.viewType) + (c.perfo ? " perfo" : ""));
    if (c.perfo)
      setenv("VYN_QMV_CAPPING_PERFO", c.perfo, 1);
    else
      unsetenv("VYN_QMV_CAPPING_PERFO");
    QorVynSettings::ResetForTests();
    SetViewType(c.viewType);
    QorIVisu_var display = DisplayOf(false, false);
    ASSERT_NE(display->GiveRep(), nullptr);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(adapter->GetCappingRep(), nullptr);  // a detail capture with a dress-up of its own is capped
    adapter->ResetRep();
    EXPECT_EQ(adapter->GetCappingRep(), nullptr);
    EXPECT_EQ(display->GetRep() == nullptr, c.unreferenced);
    display->UnreferenceRep();
    root->Release();
    root = nullptr;
  }
}

TEST_F(DressUpTest, OnlyTheCapturesOwnDressUpIsItsSectionDressUp) {
  EXPECT_TRUE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, DressUp()));
  const QorBaseUnknown_var other = QorVynSectionDressUp::Create();
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, other));
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, QorBaseUnknown_var()));
  // An object without section or clipping has none: only a null dress-up is its own.
  EXPECT_TRUE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->layout, QorBaseUnknown_var()));
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->layout, DressUp()));
}

/// A view text made by the annotation services for the capture's core view feature.
QorBaseUnknown_var NewViewText(QorBaseUnknown* iCapture, const char* iText) {
  QorBaseUnknown_var text;
  QorIAnnViewTextFactory_var(QorCoreTestHooks::CoreViewFeatureOf(iCapture))->CreateViewText(iText, text, 0);
  return text;
}

TEST_F(DressUpTest, APickedSubPathStartsAtTheElementOfTheFirstKindTheModeLooksFor) {
  const QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  const QorBaseUnknown_var annotation = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr);
  ASSERT_TRUE(occurrence && text);
  const QorBaseUnknown_var set = doc->annotationSet, capture = doc->capture, instance = doc->captureInstance;
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown_var> path;
    int mode;
    QorBaseUnknown_var found;  // null: none
    int size;
  } const cases[] = {
      {"an occurrence comes before a capture instance", {set, instance, occurrence}, 0, occurrence, 1},
      {"mode 1 looks for the capture instance first", {set, instance, occurrence}, 1, instance, 2},
      {"a section dress-up", {set, capture, DressUp()}, 0, DressUp(), 1},
      {"a view text", {set, capture, text}, 0, text, 1},
      {"a callout", {set, capture, callout}, 0, callout, 1},
      {"mode 2: a positioned annotation", {set, capture, annotation}, 2, annotation, 1},
      {"mode 2 looks for nothing else", {set, capture, callout}, 2, QorBaseUnknown_var(), 0},
      {"a positioned annotation is no picked kind otherwise", {set, capture, annotation}, 0, set, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorPathElement path;
    for (const QorBaseUnknown_var& element : c.path) path.AddChildElement(element);
    QorPathElement* sub = nullptr;
    QorBaseUnknown_var element;
    ASSERT_EQ(adapter->FindPickedSubPath(path, c.mode, sub, element), S_OK);
    const std::unique_ptr<QorPathElement> held(sub);
    if (!c.found) {
      EXPECT_EQ(sub, nullptr);
      EXPECT_FALSE(element);
      continue;
    }
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetImpl(), c.found->GetImpl());
    ASSERT_EQ(sub->GetSize(), c.size);
    EXPECT_EQ(sub->GetElement(1)->GetImpl(), c.found->GetImpl());
    EXPECT_EQ(sub->GetElement(c.size)->GetImpl(), c.path.back()->GetImpl());
  }
}

TEST_F(DressUpTest, ViewTextsCalloutsAndDressUpsAreDisplayedOnlyWhenTheyAreTheCapturesOwn) {
  QorCoreFeature* feature = QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture));
  ASSERT_NE(feature, nullptr);
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A"), otherText = NewViewText(doc->capture, "B");
  // The capture lists the first callout; the other one is nobody's.
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(doc->capture);
  const QorBaseUnknown_var otherCallout = QorAnn3DAnnotations::CreateCallout(nullptr);
  feature->SetSlot("ViewText", text);
  const QorBaseUnknown_var otherDressUp = QorVynSectionDressUp::Create();
  struct Case {
    const char* what;
    QorBaseUnknown_var element;
    bool displayed;
  } const cases[] = {
      {"own dress-up", DressUp(), true},   {"another dress-up", otherDressUp, false},
      {"own view text", text, true},       {"another view text", otherText, false},
      {"a listed callout", callout, true}, {"an unlisted callout", otherCallout, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(adapter->IsElementDisplayed(c.element, QorBaseUnknown_var()), c.displayed);
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // Callouts that cannot be listed, or a listed item that is no callout, show nothing.
  feature->SetResult("ListCallouts", E_FAIL);
  EXPECT_FALSE(adapter->IsElementDisplayed(callout, QorBaseUnknown_var()));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  feature->SetResult("ListCallouts", S_OK);
  feature->SetSlot("Callout", otherText);
  EXPECT_FALSE(adapter->IsElementDisplayed(callout, QorBaseUnknown_var()));
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  feature->SetSlot("ViewText", nullptr);
  feature->SetSlot("Callout", nullptr);
}

TEST_F(DressUpTest, APickedDressUpViewTextOrCalloutIsKeptAtTheHeadOfTheDecodedPath) {
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  for (const QorBaseUnknown_var& picked : {DressUp(), text, callout}) {
    SCOPED_TRACE(QorOMRecorder::Label(picked));
    QorPathElement path;
    path.AddChildElement(doc->view1, picked);  // what the platform decoded, above the picked element
    ASSERT_EQ(visu->DecodeGraphic(QorPickPath(), path), S_OK);
    ASSERT_EQ(path.GetSize(), 1);
    EXPECT_EQ(path.GetElement(1)->GetImpl(), picked->GetImpl());
  }
}

TEST_F(DressUpTest, TheRepPathOfTheCapturesDressUpEndsAtItsCapping) {
  QorIVisu_var display = DisplayOf(false, false);
  ASSERT_NE(display->GiveRep(), nullptr);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  visu->SetVisuRep(root);
  QorRep* capping = adapter->GetCappingRep();
  ASSERT_NE(capping, nullptr);
  QorPathElement path;
  path.AddChildElement(doc->capture, DressUp());
  QorRepPath reps;
  ASSERT_EQ(visu->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 3);
  EXPECT_EQ(reps.GetRep(1), root);
  EXPECT_EQ(reps.GetRep(2), adapter->GetSectionDressUpRep());
  EXPECT_EQ(reps.GetRep(3), capping);
  // Another capture's dress-up has no rep path here.
  QorPathElement other;
  other.AddChildElement(doc->capture, QorVynSectionDressUp::Create());
  QorRepPath none;
  EXPECT_EQ(visu->BuildHighlightLook(other, none), S_FALSE);
  visu->SetVisuRep(nullptr);
}

// The 3D display of the annotations a capture's core view feature aggregates.
class AdapterTestAnnotationVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(AdapterTestAnnotationVisu)
 public:
  QorRep* BuildRep() override {
    Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
    QorOMRecorder::SetLabel(rep, "rep of " + QorOMRecorder::Label(GetImpl()));
    return rep;
  }
};
QOR_IMPLEMENT_CLASS(AdapterTestAnnotationVisu, TypeOfClass_DataExtension, QorExtIVisu, "AdapterTestViewAnnotation")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, AdapterTestAnnotationVisu, TypeOfClass_LinkedTie)

class ViewAnnotationsTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    m_visu.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuAdapterTestAnnotationVisu>("AdapterTestViewAnnotation");
    feature = QorCoreTestHooks::CoreViewFeatureOf(doc->capture);
    attributes = QorISpecAttrAccess_var(feature);
    ASSERT_TRUE(attributes);
    children = attributes->GetAttrKey("ChildrenList");
    ASSERT_TRUE(children);
  }
  void TearDown() override {
    children = nullptr;
    attributes = nullptr;
    feature = nullptr;
    AdapterTest::TearDown();
    m_visu.Clear();
  }
  /// A new annotation aggregated by the capture's core view feature.
  QorBaseUnknown_var AddAnnotation(const char* iLabel) {
    QorBaseUnknown_var annotation = QorFeatObject::CreateFeature("AdapterTestViewAnnotation", "", iLabel);
    EXPECT_EQ(attributes->SetSpecObject(children, QorISpecObject_var(annotation), 0, 0), S_OK);
    return annotation;
  }
  /// The annotations shown by the view-annotations bag when it lies under the section dress-up bag.
  std::vector<std::string> ViewAnnotations() {
    std::vector<std::string> names;
    QorRep* bag = adapter->GetViewAnnotationsRep();
    QorRep* dressUp = adapter->GetSectionDressUpRep();
    if (!bag || !dressUp || !dressUp->Contains(bag)) return names;
    for (int i = 1; i <= bag->GetChildCount(); ++i) names.push_back(Name(bag->GetChild(i)));
    return names;
  }

  QorBaseUnknown_var feature;
  QorISpecAttrAccess_var attributes;
  QorISpecAttrKey_var children;

 private:
  VynKit::Doubles m_visu;
};

TEST_F(ViewAnnotationsTest, TheViewAnnotationsBagShowsTheAnnotationsOfTheCapturesCoreViewFeature) {
  const QorBaseUnknown_var first = AddAnnotation("Note.1"), second = AddAnnotation("Note.2");
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ViewAnnotations(), (std::vector<std::string>{"rep of Note.1", "rep of Note.2"}));
  // An annotation that cannot be shown stops the bag, which stays out of the tree, and the build.
  adapter->ResetRep();
  root->Release();
  QorVisuTestSwitches::AddVisuObject.FailAlways();
  root = visu->BuildRep();
  QorVisuTestSwitches::AddVisuObject.Reset();
  EXPECT_EQ(root, nullptr);
  EXPECT_GE(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
  EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChildCount(), 0);
}

TEST_F(ViewAnnotationsTest, AnAddedCalloutRebuildsTheViewAnnotationsInPlace) {
  AddAnnotation("Note.1");
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  QorRep* dressUp = adapter->GetSectionDressUpRep();
  const QorBaseUnknown_var calloutFeature = AddAnnotation("Callout.1");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  QorDbiModifyAddChild added(doc->capture, callout);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  EXPECT_EQ(adapter->GetSectionDressUpRep(), dressUp);  // no refresh: the same section dress-up bag
  EXPECT_EQ(ViewAnnotations(), (std::vector<std::string>{"rep of Note.1", "rep of Callout.1"}));
}

TEST_F(ViewAnnotationsTest, AnAnnotationAddedUnderADisplayedSupportPlaneJoinsThePlaneObjects) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  VYNIFilterAccess_var access(doc->capture);
  ASSERT_TRUE(access);
  QorBaseUnknown_var shown = QorFeatObject::CreateFeature("VynSupportPlane");
  QorBaseUnknown_var hidden = QorFeatObject::CreateFeature("VynSupportPlane");
  ASSERT_TRUE(QorIZebSupportPlane_var(shown));
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(feature)->AddDisplayedSupportPlane(shown), S_OK);
  struct Case {
    const char* what;
    QorBaseUnknown_var plane;   // the annotation's support plane
    QorBaseUnknown_var object;  // where it was added
    int added;
  } const cases[] = {
      {"under its displayed plane", shown, shown, 1},
      {"under a plane not displayed", hidden, hidden, 0},
      {"elsewhere than under its plane", shown, doc->capture, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = access->GetPlaneObjectsFilter()->GetPathCount();
    const QorBaseUnknown_var annotation = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, c.plane);
    QorDbiModifyAddChild added(c.object, annotation);
    EXPECT_EQ(visu->ModifyRep(added), 1);
    QorVisAnnotation* filter = access->GetPlaneObjectsFilter();
    ASSERT_EQ(filter->GetPathCount(), before + c.added);
    if (c.added) {
      // The capture shown, the plane and the annotation (the plane's PLM reference would come between).
      const std::string path = QorDescribePath(filter->GetPath(filter->GetPathCount()));
      EXPECT_EQ(path, "[" + QorOMRecorder::Label(doc->capture) + ", " + QorOMRecorder::Label(shown) + ", " +
                          QorOMRecorder::Label(annotation) + "]");
    }
  }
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

// ---- placement and measure -------------------------------------------------------------------------

std::vector<double> CoefficientsOf(const QorMathTransformation& iTransformation) {
  std::vector<double> coefficients(12);
  iTransformation.GetCoefficients(coefficients.data(), 12);
  return coefficients;
}

TEST_F(AdapterTest, APlacementGivesItsRotationScaleAndTranslationIn3D) {
  QorBaseUnknown_var instance = VynKit::PlaceViewDegrees(doc->view1, doc->sheet2, 30.0, 40.0, 90.0, 2.0);
  QorMathTransformation transformation;
  ASSERT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(instance, transformation), S_OK);
  const std::vector<double> c = CoefficientsOf(transformation);
  const std::vector<double> expected = {0, 2, 0, -2, 0, 0, 0, 0, 2, 30, 40, 0};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(c[i], expected[i], 1e-12) << i;
  // A bag takes it as it is, or inverted.
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  VYNE3DVisuAdapter::SetBagMatrix(bag, transformation, true);
  const QorMathPoint back = bag->GetMatrix() * QorMathPoint(30, 40, 0);
  EXPECT_NEAR(back.GetX(), 0.0, 1e-12);
  EXPECT_NEAR(back.GetY(), 0.0, 1e-12);
  // A singular transformation cannot be inverted: the bag keeps its matrix.
  const double singular[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
  QorMathTransformation flat;
  flat.SetCoefficients(singular, 12);
  const std::vector<double> before = CoefficientsOf(bag->GetMatrix());
  VYNE3DVisuAdapter::SetBagMatrix(bag, flat, true);
  EXPECT_EQ(CoefficientsOf(bag->GetMatrix()), before);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  bag->Release();
  // Without a 2D position the transformation is untouched; a null object fails.
  QorMathTransformation untouched = transformation;
  EXPECT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(doc->layout, untouched), S_FALSE);
  EXPECT_EQ(CoefficientsOf(untouched), c);
  EXPECT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(QorBaseUnknown_var(), untouched), E_FAIL);
}

TEST_F(AdapterTest, TheBoxOfNothingIsUntouched) {
  QorMathPointf min(1, 2, 3), max(4, 5, 6);
  EXPECT_EQ(VYNE3DVisuAdapter::ComputeBoundingBox(nullptr, min, max), S_FALSE);
  EXPECT_EQ(min.x, 1.0f);
  Qor2DBagRep* flat = Qor2DBagRep::CreateRep();
  EXPECT_EQ(VYNE3DVisuAdapter::ComputeBoundingBox(flat, min, max), E_FAIL);
  flat->Release();
}

class ViewBoxTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    m_clipping.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    GiveTheTestClipping(*m_clipping);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    // The content: a square of 100 centred on the origin, in the sectioned bag.
    Put(adapter->GetSectionedRep(), {QorMathPoint(-50, -50, 0), QorMathPoint(50, 50, 0)});
  }
  void TearDown() override {
    ClippingPoints().clear();
    m_clipping.reset();
    AdapterTest::TearDown();
  }
  static void Put(QorRep* iBag, const std::vector<QorMathPoint>& iPoints) {
    Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep(iPoints, false);
    static_cast<Qor3DBagRep*>(iBag)->AddChild(line);
    line->Release();
  }
  std::vector<float> Box() {
    QorMathPointf min(0, 0, 0), max(0, 0, 0);
    EXPECT_EQ(adapter->ComputeViewBoxClipping(min, max), S_OK);
    return {min.x, min.y, max.x, max.y};
  }

 private:
  std::optional<VynScriptedClippingAccess> m_clipping;
};

TEST_F(ViewBoxTest, TheClippingExtentRestrictsTheContentAndSupportPlanesWidenIt) {
  EXPECT_EQ(Box(), (std::vector<float>{-50, -50, 50, 50}));
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  EXPECT_EQ(Box(), (std::vector<float>{0, 0, 10, 20}));
  // A flat support-plane content (extent sum not above 0.0001) changes nothing; a wide one widens.
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(5, 5, 0), QorMathPoint(5.00004, 5.00004, 0)});
  EXPECT_EQ(Box(), (std::vector<float>{0, 0, 10, 20}));
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(-200, 5, 0), QorMathPoint(200, 8, 0)});
  EXPECT_EQ(Box(), (std::vector<float>{-200, 0, 200, 20}));
}

TEST_F(ViewBoxTest, AClippingBesideTheContentGivesAnEmptyBoxNotAnInvertedOne) {
  ClippingPoints() = {QorMathPoint(100, 100, 0), QorMathPoint(110, 120, 0)};
  const std::vector<float> box = Box();
  EXPECT_LE(box[0], box[2]);
  EXPECT_LE(box[1], box[3]);
  EXPECT_EQ(box, (std::vector<float>{0, 0, 0, 0}));
  // Support planes alone then give the box.
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(-3, -4, 0), QorMathPoint(3, 4, 0)});
  EXPECT_EQ(Box(), (std::vector<float>{-3, -4, 3, 4}));
}

// ---- modification dispatch -------------------------------------------------------------------------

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

TEST_F(AdapterTest, TheGhostLookNeedsGhostModeAClippingAndAFilterAccessOutsideALayoutContext) {
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);  // the set's session decides the mode
  struct Case {
    const char* what;
    int ghostMode;
    bool clipped;
    bool inLayoutContext;
    bool ghostLook;
  } const cases[] = {
      {"ghost mode, clipping", 1, true, false, true},
      {"no ghost mode", 0, true, false, false},
      {"no clipping", 1, false, false, false},
      {"in a layout context", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(c.ghostMode);
    ClippingPoints().clear();
    if (c.clipped) ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
    adapter->SetInLayoutContext(c.inLayoutContext);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
    unsigned char bytes[8];
    ghost->GetGraphicAttributeSet(bytes);
    if (c.ghostLook) {
      EXPECT_EQ(ghost->GetPickMode(), 1);
      EXPECT_EQ(ghost->GetLookMode(), 1);
      EXPECT_EQ(ghost->GetInheritanceMode(), 0x1004);
      EXPECT_EQ(bytes[3], 0xFF);
      EXPECT_EQ(bytes[4], 100);
      EXPECT_EQ(bytes[0] & 0x80, 0x80);
      EXPECT_TRUE(ghost->IsShown());
    } else {
      EXPECT_EQ(ghost->GetPickMode(), 0);
      EXPECT_EQ(ghost->GetInheritanceMode(), 0);
      EXPECT_EQ(bytes[3], 0xFD);
      EXPECT_FALSE(ghost->IsShown());
    }
    adapter->ResetRep();
    root->Release();
    root = nullptr;
  }
  ClippingPoints().clear();
}

TEST_F(AdapterTest, ARefreshSwapsTheGhostBagsReversedClippingFilterForTheNewOne) {
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(1);
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  VYNIFilterAccess_var access(doc->capture);
  ASSERT_TRUE(access);
  auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
  QorVisFilter* first = access->GetReversedClippingFilter();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ghost->GetFilters(), std::vector<QorVisFilter*>{first});
  // Keep the first filter alive to tell it from the new one made after the reset.
  first->AddRef();
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  QorVisFilter* second = access->GetReversedClippingFilter();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(ghost->GetFilters(), std::vector<QorVisFilter*>{second});
  EXPECT_FALSE(ghost->HasFilter(first));
  first->Release();
  adapter->ResetRep();
  ClippingPoints().clear();
}

TEST_F(AdapterTest, AViewModeGivesOneFilterOnTheRootAndTheGhostBagsAndNoneForModeZero) {
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(1);
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  QorCoreFeature* feature = QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture));
  const auto describe = [](Qor3DFilterBagRep* iBag) {
    std::vector<std::string> texts;
    for (QorVisFilter* filter : iBag->GetFilters())
      if (filter->Describe().rfind("view mode", 0) == 0) texts.push_back(filter->Describe());
    return texts;
  };
  feature->viewMode = 3;
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  auto* rootBag = static_cast<Qor3DFilterBagRep*>(root);
  auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
  EXPECT_EQ(describe(rootBag), std::vector<std::string>{"view mode 3"});
  EXPECT_EQ(describe(ghost), std::vector<std::string>{"view mode 3"});
  ASSERT_FALSE(rootBag->GetFilters().empty());
  EXPECT_TRUE(ghost->HasFilter(rootBag->GetFilters().back()));  // the same filter on both
  // A refresh with another mode replaces the filter on both bags; mode 0 takes it off.
  feature->viewMode = 5;
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  EXPECT_EQ(describe(rootBag), std::vector<std::string>{"view mode 5"});
  EXPECT_EQ(describe(ghost), std::vector<std::string>{"view mode 5"});
  feature->viewMode = 0;
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  EXPECT_TRUE(describe(rootBag).empty());
  EXPECT_TRUE(describe(ghost).empty());
  adapter->ResetRep();
  ClippingPoints().clear();
}

}  // namespace

// ---- picking -------------------------------------------------------------------------------------

std::vector<std::string> LabelsOf(const QorListValQorBaseUnknown_var& iList) {
  std::vector<std::string> labels;
  for (const QorBaseUnknown_var& item : iList) labels.push_back(QorOMRecorder::Label(item));
  return labels;
}

TEST_F(AdapterTest, APickedGeometryOfACaptureGivesTheCapturesInstanceThenItsOwn) {
  QorVynCoreSupplementalGeometryFactory factory;
  const QorBaseUnknown_var geometry = VynKit::BuildReference(factory, "VYNSupplementalGeometry");
  const QorBaseUnknown_var inCapture = VynKit::NewSupplementalGeometryInstance(geometry, doc->capture);
  QorListValQorBaseUnknown_var instances;
  ASSERT_EQ(adapter->FindPickedInstances(doc->annotationSet, geometry, instances), S_OK);
  EXPECT_EQ(LabelsOf(instances),
            (std::vector<std::string>{QorOMRecorder::Label(doc->captureInstance), QorOMRecorder::Label(inCapture)}));
  // A parent that holds no instance of the capture finds nothing and leaves the list as it was.
  QorListValQorBaseUnknown_var none;
  EXPECT_EQ(adapter->FindPickedInstances(doc->layout, geometry, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  // The search ends at an instance that lies in neither a capture nor an MBD view: the document's
  // geometry lies in the annotation set first.
  EXPECT_EQ(adapter->FindPickedInstances(doc->annotationSet, doc->supplementalGeometry, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(AdapterTest, TheSubPathOfAnInterfaceRunsFromTheElementNearestTheLeaf) {
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  QorPathElement path;
  path.AddChildElement(doc->annotationSet, doc->capture);
  path.AddChildElement(doc->captureInstance, occurrence);
  QorPathElement* sub = new QorPathElement;  // a sub-path the caller still held goes first
  QorBaseUnknown_var element;
  ASSERT_EQ(adapter->GetSubPathByInterface(path, "QorIVynCaptureInstance", sub, element), S_OK);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(element->GetImpl(), doc->captureInstance->GetImpl());
  ASSERT_EQ(sub->GetSize(), 2);
  EXPECT_EQ(sub->GetElement(2)->GetImpl(), occurrence->GetImpl());
  ASSERT_EQ(adapter->GetSubPathByInterface(path, "QorIVynLayout", sub, element), S_OK);
  EXPECT_EQ(sub, nullptr);
  EXPECT_FALSE(element);
}

TEST_F(AdapterTest, AProductElementBelowAHiddenFeatureHasNoRepPath) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  visu->SetVisuRep(root);
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  QorBaseUnknown* feature = QorCoreTestHooks::CoreViewFeatureOf(doc->capture);
  ASSERT_TRUE(occurrence);
  ASSERT_TRUE(QorISpecObject_var(feature));
  QorIVisProperties_var properties(feature);
  ASSERT_TRUE(properties);
  QorPathElement path;
  path.AddChildElement(doc->capture, occurrence);
  path.AddChildElement(feature);
  // Shown, the path goes on to the manager (which finds no display of the occurrence here, and
  // empties it); hidden, it ends before, keeping the reps down to the product bag.
  QorRepPath shown;
  EXPECT_EQ(visu->BuildRepPath(path, shown), E_FAIL);
  EXPECT_EQ(shown.GetSize(), 0);
  QorVisPropertiesValues hidden;
  hidden.SetShow(QorVisNoShowAttr);
  ASSERT_EQ(properties->SetPropertiesAtt(hidden, QorVisPropertyShow, 0, 0, 0), S_OK);
  QorVisPropertiesValues read;
  ASSERT_EQ(properties->GetPropertiesAtt(read, QorVisPropertyShow, 0, 0, 0), S_OK);
  ASSERT_EQ(read.GetShow(), QorVisNoShowAttr);
  QorRepPath none;
  EXPECT_EQ(visu->BuildRepPath(path, none), E_FAIL);
  ASSERT_GT(none.GetSize(), 0);
  EXPECT_EQ(none.GetRep(none.GetSize()), adapter->GetAnnotatedProductRep());
}

// ---- box clipping --------------------------------------------------------------------------------

TEST_F(AdapterTest, AnActiveClippingBoxCutsTheClippedBagWithOneFilterOfTheAdapters) {
  QorIZeb3DBoxClipping_var box(doc->capture);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->SetBoxObject(QorMathPoint(0, 0, 0), QorMathPoint(10, 0, 0), QorMathPoint(0, 20, 0),
                              QorMathPoint(0, 0, 30), QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped),
            S_OK);
  const std::string filter = "box clipping of " + QorOMRecorder::Label(doc->capture) + " mode 1/0";
  auto boxFilters = [&] {
    int count = 0;
    for (QorVisFilter* on : static_cast<Qor3DFilterBagRep*>(adapter->GetClippedRep())->GetFilters())
      if (on->Describe() == filter) ++count;
    return count;
  };
  // Defined but not active: no box filter.
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(adapter->GetClippedRep()->IsAKindOf("QorRyxFMB3DBagRep"));
  EXPECT_EQ(boxFilters(), 0);
  EXPECT_EQ(static_cast<QorRyxFMB3DBagRep*>(adapter->GetClippedRep())->_scale, 1.0f);
  // Active: one filter; a refresh replaces it, the old one released.
  ASSERT_TRUE(SUCCEEDED(box->SetBoxActivation(1)));
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 1);
  const long filters = QorVisFilter::LiveFilters();
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 1);
  EXPECT_EQ(QorVisFilter::LiveFilters(), filters);
  // Switched off again: the filter leaves the bag.
  ASSERT_TRUE(SUCCEEDED(box->SetBoxActivation(0)));
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 0);
}
