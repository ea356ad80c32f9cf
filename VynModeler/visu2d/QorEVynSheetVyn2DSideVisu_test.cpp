#include "VynBackgroundContextDouble.h"
#include "VynTestKit.h"

#include "interfaces/QorIVyn2DSideVisu.h"
#include "visu2d/QorEVynSheetVyn2DSideVisu.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebModifications.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

/// The backgrounds of the tests: the background of each view instance, the depth each reaches, the
/// instances whose view has no 3D matrix, and the contexts the sheets were built in.
struct SideSetup {
  std::map<QorBaseUnknown*, QorBaseUnknown_var> backgroundOf;
  std::map<QorBaseUnknown*, double> depthOf;
  std::vector<QorBaseUnknown*> withoutMatrix;
  Strings contexts;
};
SideSetup* g_side = nullptr;

/// A background's 3D display: a segment at its depth.
class SideBackgroundVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(SideBackgroundVisu)
 public:
  QorRep* BuildRep() override {
    const double z = g_side->depthOf[GetImpl()];
    return Qor3DPolylineRep::CreateRep({QorMathPoint(0, 0, z), QorMathPoint(10, 10, z)}, false);
  }
};

/// A sheet's 3D display, which notes the current context it is built in.
class SideSheetVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(SideSheetVisu)
 public:
  QorRep* BuildRep() override {
    g_side->contexts.push_back(QorOMRecorder::Label(QorZebCurrentContextServices::GetCurrentObject()));
    return Qor3DPolylineRep::CreateRep({QorMathPoint(0, 0, 0)}, false);
  }
};
}  // namespace

QOR_IMPLEMENT_CLASS(SideBackgroundVisu, TypeOfClass_DataExtension, QorExtIVisu, "SideBackground")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, SideBackgroundVisu, TypeOfClass_LinkedTie)
QOR_IMPLEMENT_CLASS(SideSheetVisu, TypeOfClass_DataExtension, QorExtIVisu, "SideNone")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, SideSheetVisu, TypeOfClass_LinkedTie)

namespace {

class SheetSideTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    g_side = &setup;
    // The instances' contexts give the backgrounds and the 3D matrices set up.
    m_context.emplace(std::initializer_list<const char*>{"PCCMemVYNViewInstance", "PCCMemVYNCaptureInstance"});
    m_context->script.matrix = [](QorBaseUnknown* iInstance) -> HRESULT {
      for (QorBaseUnknown* instance : g_side->withoutMatrix)
        if (instance == iInstance) return S_FALSE;
      return S_OK;
    };
    m_context->script.background = [](QorBaseUnknown* iInstance, int) {
      auto found = g_side->backgroundOf.find(iInstance);
      return found == g_side->backgroundOf.end() ? QorBaseUnknown_var() : found->second;
    };
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuSideBackgroundVisu>("SideBackground");
    doc = std::make_unique<VynTestDocument>();
  }
  void TearDown() override {
    if (side) side->UnreferenceRep();
    side = nullptr;
    setup = SideSetup();
    doc.reset();
    m_doubles.Clear();
    m_context.reset();
    g_side = nullptr;
    VynKitTest::TearDown();
  }
  /// A background reaching the depth for the view instance.
  void Background(const QorBaseUnknown_var& iInstance, double iDepth) {
    QorBaseUnknown_var background = doc->Session().CreateForeign("SideBackground");
    setup.depthOf[background->GetImpl()] = iDepth;
    setup.backgroundOf[iInstance->GetImpl()] = background;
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

  SideSetup setup;
  std::optional<VynScriptedBackgroundContext> m_context;
  std::unique_ptr<VynTestDocument> doc;
  QorIVyn2DSideVisu_var side;
  VynKit::Doubles m_doubles;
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
    setup.backgroundOf.clear();
    setup.withoutMatrix.clear();
    if (c.viewDepth != 0) Background(doc->viewInstance1, c.viewDepth);
    if (c.captureDepth != 0) Background(doc->captureOnSheet, c.captureDepth);
    if (c.captureWithoutMatrix) setup.withoutMatrix.push_back(doc->captureOnSheet->GetImpl());
    if (side) side->UnreferenceRep();
    Qor3DBagRep* root = BuildSheetSide();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), c.children);
    EXPECT_STREQ(root->GetChild(1)->IsA(), "Qor2DTo3DRep");
    EXPECT_EQ(root->GetChild(1)->GetChildCount(), 1);  // the sheet's 2D content
    EXPECT_DOUBLE_EQ(ContentDepth(root), c.depth);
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

TEST_F(SheetSideTest, ASheetInstancesSideShowsItsSheetWhileItsLayoutIsTheContext) {
  VynKit::Doubles sheetVisu;
  sheetVisu.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuSideSheetVisu>("PCCMemVYNSheet");
  side = QorIVyn2DSideVisu_var(doc->sheetInstance1);
  ASSERT_TRUE(side);
  auto* root = dynamic_cast<Qor3DBagRep*>(side->GiveRep());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(setup.contexts, Strings{QorOMRecorder::Label(doc->layout)});
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), 0);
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
