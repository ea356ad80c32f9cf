#include "VynTestKit.h"

#include "frame/QorVynSettings.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCoreView.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "VYNI3DVisu.h"

#include <cstdlib>
#include <memory>
#include <string>

// The adapter as a capture's or an annotation set's 3D display would use it (the per-type
// visualisations derive it the same way).
class AdapterTestVisu : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(AdapterTestVisu)
};
QOR_IMPLEMENT_CLASS(AdapterTestVisu, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNCapture",
                    "PCCMemVYNAnnotationSet")
QOR_OM_DEFINE_TIE(VYNI3DVisu, AdapterTestVisu, TypeOfClass_LinkedTie)

// The 3D display of supplemental geometry, which the cell shows.
class AdapterTestGeoVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(AdapterTestGeoVisu)
};
QOR_IMPLEMENT_CLASS(AdapterTestGeoVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSupplementalGeometry")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, AdapterTestGeoVisu, TypeOfClass_LinkedTie)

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
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuAdapterTestGeoVisu>("PCCMemVYNSupplementalGeometry");
    doc = std::make_unique<VynTestDocument>();
    product = doc->Session().CreateReference("PCCMemNMVReference");
    QorIVynAnnotatedProductAccess_var(doc->annotationSet)->SetAnnotatedProduct(product);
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
  // The product bag under the sectioned bag holds the cell's context representation.
  EXPECT_EQ(dump.substr(0, dump.find("  QorVynSupportPlaneBagRep")),
            "QorVynAnnotationSetLikeBagRep\n"
            "  QorVyn3DBagRep\n"
            "    QorVyn3DBagRep\n"
            "      QorVynAnnotatedProductBagRep\n"
            "        Qor3DPolylineRep\n");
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

TEST_F(AdapterTest, SettingTheSameAnnotationSetKeepsTheTreeAndAnotherResetsIt) {
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  EXPECT_NE(adapter->GetRootRep(), nullptr);
  EXPECT_EQ(adapter->SetAnnotationSet(QorBaseUnknown_var()), S_OK);
  EXPECT_EQ(adapter->GetRootRep(), nullptr);
}

}  // namespace
