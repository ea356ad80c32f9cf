#include "VynDisplay.h"
#include "VynTestKit.h"

#include "interfaces/QorIVyn2DSideVisu.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "visu2d/QorEVynSheetVyn2DSideVisu.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorCoreTestSwitches.h"
#include "QorI2DGeoVisu.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIVynViewInstance.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebModifications.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

/// The document, whose views' backgrounds show a product; capture instances show theirs on a sheet
/// too (the setting of the former visualisation).
class SheetSideTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_formerVisu.emplace("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV", "0");
    NewDocument();
  }
  void TearDown() override {
    DropDocument();
    m_formerVisu.reset();
    VynKitTest::TearDown();
  }
  /// A new document (the sheet's side dropped with the old one), whose views are positioned on
  /// nothing.
  void NewDocument() {
    DropDocument();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::NewProduct();
  }
  void DropDocument() {
    if (side) side->UnreferenceRep();
    side = nullptr;
    // A context and its background hold each other until the background is deactivated.
    for (const QorBaseUnknown_var& instance : m_shown)
      if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instance}) context->DeactivateVisuBackground();
    m_shown.clear();
    product = nullptr;
    doc.reset();
  }
  /// The view instance's view is positioned on the product, its 3D matrix taking the product's
  /// origin to the depth: the instance's background reaches that depth.
  void Background(const QorBaseUnknown_var& iInstance, double iDepth) {
    QorIVynViewInstance_var instance(iInstance);
    ASSERT_TRUE(instance);
    VynKit::PositionOnProduct(instance->GetView(), product);
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(iInstance);
    ASSERT_TRUE(context);
    QorIVynView3DPositionPrivate_var position(context->GetCoreViewFeature());
    ASSERT_TRUE(position);
    ASSERT_EQ(position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, -iDepth))), S_OK);
    m_shown.push_back(iInstance);
  }
  /// The 2D side of sheet 1, built.
  Qor3DBagRep* BuildSheetSide() {
    side = QorIVyn2DSideVisu_var(doc->sheet1);
    return side ? dynamic_cast<Qor3DBagRep*>(side->GiveRep()) : nullptr;
  }
  /// The depth the 2D content is moved to.
  static double ContentDepth(Qor3DBagRep* iRoot) {
    auto* content = dynamic_cast<Qor2DTo3DRep*>(iRoot->GetChild(1));
    return content ? content->GetMatrix().GetTranslation().GetZ() : 999;
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  QorIVyn2DSideVisu_var side;

 private:
  std::optional<VynScopedSetting> m_formerVisu;
  std::vector<QorBaseUnknown_var> m_shown;
};

TEST_F(SheetSideTest, TheSheetsContentLiesAtTheLowestDepthOfItsBackgrounds) {
  struct Case {
    const char* name;
    double viewDepth, captureDepth;  // 0: no background
    bool captureWithoutMatrix;
    int children;
    double depth;
  } const cases[] = {
      {"no background: the content's own box", 0, 0, false, 1, 0},
      {"backgrounds down to -50 and -20", -20, -50, false, 3, -50},
      {"a view without 3D matrix adds nothing", -20, -50, true, 2, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDocument();
    if (c.viewDepth != 0) Background(doc->viewInstance1, c.viewDepth);
    if (c.captureDepth != 0) Background(doc->captureOnSheet, c.captureDepth);
    // The view instance's matrix is read twice (by the side, by its background's placement); the
    // capture's read, next, fails.
    if (c.captureWithoutMatrix) QorCoreTestSwitches::Get3DMatrix.FailAfter(2);
    Qor3DBagRep* root = BuildSheetSide();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), c.children);
    EXPECT_STREQ(root->GetChild(1)->IsA(), "Qor2DTo3DRep");
    EXPECT_EQ(root->GetChild(1)->GetChildCount(), 1);  // the sheet's 2D content
    EXPECT_DOUBLE_EQ(ContentDepth(root), c.depth);
    QorCoreTestSwitches::Get3DMatrix.Reset();
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(SheetSideTest, AnAddedChildBringsItsBackgroundWithoutANewDepth) {
  Background(doc->viewInstance1, -20);
  Qor3DBagRep* root = BuildSheetSide();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetChildCount(), 2);
  QorBaseUnknown_var placed = VynKit::PlaceViewRadians(doc->view2, doc->sheet1);
  ASSERT_TRUE(placed);
  Background(placed, -80);
  QorDbiModifyAddChild added(doc->sheet1, placed);
  EXPECT_EQ(side->ModifyRep(added), 1);
  EXPECT_EQ(root->GetChildCount(), 3);
  EXPECT_DOUBLE_EQ(ContentDepth(root), -20);
  // A support plane is no view: nothing is drawn for it and no background is found.
  QorBaseUnknown_var plane(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
  QorDbiModifyAddChild noView(doc->sheet1, plane);
  EXPECT_EQ(side->ModifyRep(noView), 1);
  EXPECT_EQ(root->GetChildCount(), 3);
}

TEST_F(SheetSideTest, ASheetInstancesSideShowsItsSheetsOwnWhileItsLayoutIsTheContext) {
  VynKit::SheetsIn3D sheetsIn3D;
  side = QorIVyn2DSideVisu_var(doc->sheetInstance1);
  ASSERT_TRUE(side);
  auto* root = dynamic_cast<Qor3DBagRep*>(side->GiveRep());
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetChildCount(), 1);
  QorIVyn2DSideVisu_var sheetSide(doc->sheet1);
  ASSERT_TRUE(sheetSide);
  EXPECT_EQ(root->GetChild(1), sheetSide->GetRep());
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), 0);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // A refused push leaves the bag empty, with a check.
  side->UnreferenceRep();
  QorVisuTestSwitches::PushObjectInContext.FailNext(1);
  root = dynamic_cast<Qor3DBagRep*>(side->GiveRep());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetChildCount(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), 0);
  side->UnreferenceRep();
  side = nullptr;
  sheetSide->UnreferenceRep();
}

TEST_F(SheetSideTest, APickThroughACaptureInstanceLeavesOutTheSheetsAndOneInTheLayoutsSceneIsKeptWhole) {
  Qor3DBagRep* root = BuildSheetSide();
  ASSERT_NE(root, nullptr);
  QorIVisu_var capture(QorI2DGeoVisu_var(doc->captureOnSheet));
  QorIVisu_var view(QorI2DGeoVisu_var(doc->viewInstance1));
  QorIVyn2DSideVisu_var layout(doc->layout);
  ASSERT_TRUE(capture && view && layout);
  QorRep* captureRep = capture->GiveRep();
  QorRep* viewRep = view->GiveRep();
  QorRep* layoutRep = layout->GiveRep();
  const std::string sheet = QorOMRecorder::Label(doc->sheet1);
  const std::string onCapture = QorOMRecorder::Label(doc->captureOnSheet);
  struct Case {
    const char* name;
    std::vector<QorRep*> picked;
    Strings path;
  } const cases[] = {
      {"through a capture instance", {root, captureRep}, {onCapture}},
      {"through a view instance", {root, viewRep}, {sheet, QorOMRecorder::Label(doc->viewInstance1)}},
      {"headed by the layout", {layoutRep, root, captureRep}, {QorOMRecorder::Label(doc->layout), sheet, onCapture}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorPickPath pick;
    for (QorRep* rep : c.picked) pick.AddRep(rep);
    QorPathElement path;
    EXPECT_EQ(side->DecodeGraphic(pick, path), S_OK);
    EXPECT_EQ(VynKit::Labels(path.GetElements()), c.path);
  }
  // A sheet instance's pick is headed by its layout.
  QorIVyn2DSideVisu_var instanceSide(doc->sheetInstance1);
  QorPickPath pick;
  pick.AddRep(instanceSide->GiveRep());
  QorPathElement path;
  EXPECT_EQ(instanceSide->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(VynKit::Labels(path.GetElements()),
            (Strings{QorOMRecorder::Label(doc->layout), QorOMRecorder::Label(doc->sheetInstance1)}));
  instanceSide->UnreferenceRep();
  layout->UnreferenceRep();
  view->UnreferenceRep();
  capture->UnreferenceRep();
}

TEST_F(SheetSideTest, ABuildThatCannotMakeARepresentationLeavesNoneBehind) {
  Background(doc->viewInstance1, -20);
  side = QorIVyn2DSideVisu_var(doc->sheet1);
  ASSERT_TRUE(side);
  // The views' own displays keep theirs: they are made by a first build.
  side->GiveRep();
  side->UnreferenceRep();
  const long before = QorRep::LiveReps();
  // Whichever representation cannot be made, what the build made is freed with what it answers.
  for (int made = 0; made < 40; ++made) {
    SCOPED_TRACE(made);
    QorVisuTestSwitches::CreateRep.FailAfter(made);
    side->GiveRep();
    side->UnreferenceRep();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorRep::LiveReps(), before);
  }
}

}  // namespace
