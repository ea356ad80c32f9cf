#include "VynDoubles.h"
#include "VynTestKit.h"

#include "visu3d/QorEAnnotationSet3DGeoVisu.h"

#include "Qor3DRep.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// Notifications of classes derived from the exact ones the display compares.
class GeoVisuDerivedModify : public QorModify {
  QOR_DECLARE_CLASS(GeoVisuDerivedModify)
 public:
  explicit GeoVisuDerivedModify(QorBaseUnknown* iObject) : QorModify(iObject) {}
};
class GeoVisuDerivedAddChild : public QorDbiModifyAddChild {
  QOR_DECLARE_CLASS(GeoVisuDerivedAddChild)
 public:
  GeoVisuDerivedAddChild(QorBaseUnknown* iObject, QorBaseUnknown* iChild) : QorDbiModifyAddChild(iObject, iChild) {}
};

/// Support planes have a 3D display of their own in a real session.
class GeoVisuPlaneVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(GeoVisuPlaneVisu)
 public:
  QorRep* BuildRep() override { return Qor3DPolylineRep::CreateRep({QorMathPoint()}, false); }
};

}  // namespace

QOR_IMPLEMENT_CLASS(GeoVisuPlaneVisu, TypeOfClass_DataExtension, QorExtIVisu, "VynSupportPlane")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, GeoVisuPlaneVisu, TypeOfClass_LinkedTie)
QOR_IMPLEMENT_CLASS_NULL_CREATOR(GeoVisuDerivedModify, TypeOfClass_Implementation, QorModify, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(GeoVisuDerivedAddChild, TypeOfClass_Implementation, QorDbiModifyAddChild, "QorNull")

namespace {

class AnnotationSetGeoVisuTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuGeoVisuPlaneVisu>("VynSupportPlane");
    doc = std::make_unique<VynTestDocument>();
    product = doc->Session().CreateReference("PCCMemNMVReference");
    QorIVynAnnotatedProductAccess_var(doc->annotationSet)->SetAnnotatedProduct(product);
    QorIVynPresentationSet_var(doc->layout)->AddPresentedComponent(doc->annotationSet);
    session = QorIVynAnnotationSetSession_var(doc->annotationSet);
    ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(doc->layout)), S_OK);
    plane = QorBaseUnknown_var(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
    visu = QorI3DGeoVisu_var(doc->annotationSet);
    ASSERT_TRUE(visu);
  }
  void TearDown() override {
    if (visu) visu->UnreferenceRep();
    visu = nullptr;
    session = nullptr;
    plane = nullptr;
    product = nullptr;
    doc.reset();
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  void SetCapture(int iViewType) {
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = iViewType;
    ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
    // The session tells the displays only when the views are connected: told here.
    QorDbiModifyCurrentCapture changed(doc->annotationSet, doc->capture);
    EXPECT_EQ(visu->ModifyRep(changed), 1);
  }
  /// The kinds of the root's children.
  Strings RootKinds() {
    Strings kinds;
    QorRep* root = visu->GetRep();
    for (int i = 1; root && i <= root->GetChildCount(); ++i) kinds.push_back(root->GetChild(i)->IsA());
    return kinds;
  }
  QorRep* ProductBag() {
    QorRep* root = visu->GetRep();
    for (int i = 1; root && i <= root->GetChildCount(); ++i)
      if (root->GetChild(i)->GetChildCount() > 0 || i == 1) return root->GetChild(i);
    return nullptr;
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  QorBaseUnknown_var plane;
  QorIVynAnnotationSetSession_var session;
  QorI3DGeoVisu_var visu;
  VynKit::Doubles m_doubles;
};

TEST_F(AnnotationSetGeoVisuTest, InThe3DModeTheRootHoldsTheProductAndTheSupportPlanes) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(RootKinds(), (Strings{"QorRyxFMB3DBagRep", "QorRyxFMB3DBagRep"}));
  QorRep* productBag = root->GetChild(1);
  ASSERT_EQ(productBag->GetChildCount(), 2);
  EXPECT_EQ(QorOMRecorder::Label(productBag->GetChild(1)).rfind("context rep of ", 0), 0u);
  EXPECT_STREQ(productBag->GetChild(2)->IsA(), "Qor3DBagRep");
  // The support planes the set's views show, through the cell.
  QorRep* planes = root->GetChild(2);
  ASSERT_EQ(planes->GetChildCount(), 1);
  EXPECT_EQ(QorOMRecorder::Label(planes->GetChild(1)), "rep of " + QorOMRecorder::Label(plane));
  // The layout is built only in another mode.
  EXPECT_EQ(RootKinds().size(), 2u);
}

TEST_F(AnnotationSetGeoVisuTest, SwitchingTheModeTwiceReturnsEveryPartOnce) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  QorRep* planes = root->GetChild(2);
  session->SetVisuMode(0);
  // The layout bag alone, holding the current layout's 2D side.
  ASSERT_EQ(root->GetChildCount(), 1);
  QorRep* layoutBag = root->GetChild(1);
  EXPECT_FALSE(root->Contains(productBag));
  session->SetVisuMode(1);
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_TRUE(root->GetChild(1) == productBag || root->GetChild(2) == productBag);
  EXPECT_TRUE(root->GetChild(1) == planes || root->GetChild(2) == planes);
  EXPECT_FALSE(root->Contains(layoutBag));
  session->SetVisuMode(0);
  session->SetVisuMode(1);
  EXPECT_EQ(root->GetChildCount(), 2);
  EXPECT_EQ(productBag->GetParents().size(), 1u);
  EXPECT_EQ(planes->GetParents().size(), 1u);
}

TEST_F(AnnotationSetGeoVisuTest, ANoteViewHidesTheProductAndAnotherCaptureShowsItAgain) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  QorRep* context = productBag->GetChild(1);
  SetCapture(20);
  EXPECT_FALSE(productBag->Contains(context));
  SetCapture(12);
  EXPECT_TRUE(productBag->Contains(context));
  EXPECT_EQ(context->GetParents().size(), 1u);
}

TEST_F(AnnotationSetGeoVisuTest, ACaptureChangeOutsideThe3DModeStillBringsTheProductBack) {
  // Kept as built: the change of the current capture puts the product back under the root and
  // takes the layout out, whatever the mode, so a user in the layout mode then sees the product.
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  session->SetVisuMode(0);
  ASSERT_FALSE(root->Contains(productBag));
  SetCapture(12);
  EXPECT_TRUE(root->Contains(productBag));
  EXPECT_EQ(session->GetVisuMode(), 0);
}

TEST_F(AnnotationSetGeoVisuTest, DerivedModificationsAreNotTakenForTheExactOnes) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* planes = root->GetChild(2);
  planes->AddRef();  // kept to tell the new bag from the old one
  GeoVisuDerivedModify derived(doc->annotationSet);
  EXPECT_EQ(visu->ModifyRep(derived), 0);
  GeoVisuDerivedAddChild derivedAdd(doc->annotationSet, doc->supplementalGeometryInstance);
  EXPECT_EQ(visu->ModifyRep(derivedAdd), 0);
  EXPECT_EQ(root->GetChild(2), planes);
  // The exact general modification rebuilds the support planes.
  QorModify general(doc->annotationSet);
  EXPECT_EQ(visu->ModifyRep(general), 1);
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_NE(root->GetChild(2), planes);
  EXPECT_EQ(root->GetChild(2)->GetChildCount(), 1);
  EXPECT_EQ(planes->GetChildCount(), 0);
  planes->Release();
}

TEST_F(AnnotationSetGeoVisuTest, APickOnASupportPlaneReadsSetCaptureInstanceViewInstancePlane) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  // The plane shown by the capture's MBD view instance.
  QorBaseUnknown_var onCapture = VynKit::PlaceViewRadians(doc->mbdView, doc->capture);
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(doc->capture)->AddDisplayedSupportPlane(plane), S_OK);
  SetCapture(12);
  QorRep* planes = root->GetChild(2);
  ASSERT_EQ(planes->GetChildCount(), 1);
  QorPickPath pick;
  pick.AddRep(root);
  pick.AddRep(planes);
  pick.AddRep(QorI3DGeoVisu_var(plane)->GiveRep());
  QorPathElement path;
  path.AddChildElement(doc->annotationSet);
  EXPECT_EQ(visu->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(
      VynKit::Labels(path.GetElements()),
      (Strings{"AnnotationSet.1", "CaptureInstance.1", QorOMRecorder::Label(onCapture), QorOMRecorder::Label(plane)}));
}

TEST_F(AnnotationSetGeoVisuTest, WithoutCellAPickAnswersSFalseAndChangesNothing) {
  VynTestSession other;
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  QorI3DGeoVisu_var bare(set);
  ASSERT_TRUE(bare);
  ASSERT_NE(bare->GiveRep(), nullptr);
  QorPickPath pick;
  pick.AddRep(bare->GiveRep());
  QorPathElement path;
  path.AddChildElement(set);
  EXPECT_EQ(bare->DecodeGraphic(pick, path), S_FALSE);
  EXPECT_EQ(path.GetSize(), 1);
  bare->UnreferenceRep();
}

}  // namespace
