// The background of an associative-plane view: the paths of its representations and the decoding
// of picks on them.
#include "visu3d/QorVynAssocPlaneBackgroundRepSupport_test.h"

#include "Qor3DRep.h"
#include "QorFeatObject.h"
#include "QorIWxnBckgndVisuSet.h"
#include "QorIZebLayoutViewBackground.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorPathElement.h"
#include "QorRepIdentificators.h"
#include "QorRepPath.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the rep path of the product, turns it into a pick and decodes that pick in five display
// modes. Modes 1 and 3 must lead back to the root occurrence; modes 0, 2 and 4 must answer E_FAIL.
TEST_F(BackgroundRepTest, PathsGoThroughTheBagsAndPicksAreDecodedOnlyInThePickableDisplayModes) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorPathElement path;
  path.AddChildElement(Bg()->GetRootOccurrence());
  QorRepPath repPath;
  ASSERT_EQ(visu->BuildRepPath(path, repPath), S_OK);
  ASSERT_EQ(repPath.GetSize(), 4);  // root, placement, content, then the product; not the computation rep
  EXPECT_EQ(repPath.GetRep(1), Bg()->GetRootBag());
  EXPECT_EQ(repPath.GetRep(2), Bg()->GetPlacementBag());
  EXPECT_EQ(repPath.GetRep(3), Bg()->GetContentBag());
  // The highlight path is built with mode 0 and the ordinary one with mode 1; for the product both
  // must end at the same rep.
  QorRepPath highlight;
  EXPECT_EQ(visu->BuildHighlightLook(path, highlight), S_OK);
  EXPECT_EQ(highlight.GetLeaf(), repPath.GetLeaf());

  QorPickPath pick;
  // Rep paths count from 1, so the loop runs from 1 up to and including the size.
  for (int i = 1; i <= repPath.GetSize(); ++i) pick.AddRep(repPath.GetRep(i));
  struct Case {
    int mode;
    HRESULT result;
  };
  // A refused mode returns before the cell is asked, which is why the out path must still be
  // empty. Mode 2 is also the value DecodeGraphic starts from before it reads the setting.
  for (const Case& c : {Case{0, E_FAIL}, Case{2, E_FAIL}, Case{4, E_FAIL}, Case{3, S_OK}, Case{1, S_OK}}) {
    SCOPED_TRACE(c.mode);
    // DecodeGraphic reads the mode on each call, so one background and one pick serve all five
    // cases without a rebuild.
    ASSERT_EQ(QorIWxnBckgndVisuSet_var(placed)->SetBackgroundDisplayMode(c.mode), S_OK);
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pick, decoded), c.result);
    EXPECT_EQ(decoded.GetSize(), c.result == S_OK ? 1 : 0);
    if (decoded.GetSize() == 1) EXPECT_TRUE(decoded.GetElement(1)->IsEqual(Bg()->GetRootOccurrence()));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Covers three picks on the background of a capture instance: through the product, through bags
// alone, and with a rep that names no model object. The first two differ in whether the sheet
// levels go into the path itself or into a brother element beside it.
TEST_F(BackgroundRepTest, APickOnACaptureInstanceBackgroundIsDecodedFromTheLayout) {
  Open(doc->capture, doc->captureOnSheet);
  ASSERT_TRUE(visu->GiveRep());
  ClearTraces();
  // This rep stands for the sheet level of the pick. It names only the sheet instance, so the
  // layout has to be found through that instance.
  Qor3DBagRep* sheetRep = Qor3DBagRep::CreateRep();
  QorRepIdentificators::Set(sheetRep, doc->sheetInstance1);
  Qor3DPolylineRep* stray = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
  const auto pickOf = [&](std::vector<QorRep*> iReps) {
    QorPickPath pick;
    for (QorRep* rep : iReps) pick.AddRep(rep);
    return pick;
  };
  QorRep* product = Bg()->GetContentBag()->GetChild(1);
  // Unlike the paths from BuildRepPath, this list includes the computation rep, which lies between
  // the placement and content bags in the tree.
  const std::vector<QorRep*> above = {sheetRep, Bg()->GetRootBag(), Bg()->GetPlacementBag(), Bg()->GetComputationRep(),
                                      Bg()->GetContentBag()};
  {
    SCOPED_TRACE("through the product");
    std::vector<QorRep*> reps = above;
    reps.push_back(product);
    QorPathElement decoded;
    // The product is at index 5, counted from 0, so the cut is 5 and the five reps above it are
    // removed before the cell decodes the rest. Layout, sheet instance and capture instance stay
    // out of the main path.
    EXPECT_EQ(visu->DecodeGraphic(pickOf(reps), decoded), S_OK);
    ASSERT_EQ(decoded.GetSize(), 1);
    EXPECT_TRUE(decoded.GetElement(1)->IsEqual(Bg()->GetRootOccurrence()));
    ASSERT_EQ(decoded.GetBrotherElements().Size(), 1);
    QorIZebLayoutViewBackground_var beside(decoded.GetBrotherElements()[1]);
    ASSERT_TRUE(beside);
    // The 2D display's own layout view background is handed out, not a look-alike.
    EXPECT_TRUE(beside->IsAKindOf("QorEZebLayoutViewBackground"));
    QorPathElement* viewPath = nullptr;
    ASSERT_EQ(beside->GetBackgroundPath(viewPath), S_OK);
    // The caller owns the path handed out by GetBackgroundPath, so it is put in a smart pointer
    // before the checks that read it.
    std::unique_ptr<QorPathElement> owned(viewPath);
    EXPECT_TRUE(owned->GetElement(1)->IsEqual(doc->layout));
    EXPECT_TRUE(owned->GetElement(owned->GetSize())->IsEqual(doc->captureOnSheet));
  }
  {
    SCOPED_TRACE("through nothing of interest");
    QorPathElement decoded;
    // No product, geometry or support plane gives a cut of -1: nothing is trimmed or decoded and
    // the result stays S_OK. The path then consists of the three levels above alone.
    EXPECT_EQ(visu->DecodeGraphic(pickOf({sheetRep, Bg()->GetRootBag(), Bg()->GetPlacementBag()}), decoded), S_OK);
    ASSERT_EQ(decoded.GetSize(), 3);
    EXPECT_TRUE(decoded.GetElement(1)->IsEqual(doc->layout));
    EXPECT_TRUE(decoded.GetElement(2)->IsEqual(doc->sheetInstance1));
    EXPECT_TRUE(decoded.GetElement(3)->IsEqual(doc->captureOnSheet));
  }
  // Checked before the next pick, which logs a line on purpose.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  {
    SCOPED_TRACE("a rep without model identificator, above everything");
    std::vector<QorRep*> reps = {stray};
    reps.insert(reps.end(), above.begin(), above.end());
    reps.push_back(product);
    QorPathElement decoded;
    // The scan gives up at the first rep without a model object, so the valid product further down
    // does not save the pick, and one line is logged.
    EXPECT_EQ(visu->DecodeGraphic(pickOf(reps), decoded), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  }
  sheetRep->Release();
  stray->Release();
}

// Follows a picked support plane to its MBD view through the one instance of its representation,
// and from there to the view's instance in the capture. A second instance makes the answer
// ambiguous and ends the decoding.
TEST_F(BackgroundRepTest, APickedSupportPlaneNeedsExactlyOneRepresentationInstanceToFindItsMBDView) {
  // The instance the decoding must find: it searches the capture's view instances for one that
  // instantiates the MBD view.
  const QorBaseUnknown_var mbdInstance = VynKit::PlaceViewRadians(doc->mbdView, doc->capture);
  QorIZebSupportPlaneManager_var planes(doc->mbdView);
  ASSERT_TRUE(planes);
  const QorBaseUnknown_var plane(planes->AddSupportPlane(nullptr)->GetImpl());
  const QorBaseUnknown_var representation = doc->Session().CreateRepReference("PCCMemVYNViewStream");
  QorFeatObject::Of(plane)->SetRepresentation(representation);
  Open(doc->capture, doc->captureOnSheet);
  ASSERT_TRUE(visu->GiveRep());
  Qor3DPolylineRep* planeRep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
  // Without this the scan would stop at the plane's rep, as it does for any rep with no model
  // object.
  QorRepIdentificators::Set(planeRep, plane);
  struct Case {
    const char* name;
    int instances;
    HRESULT answer;
  };
  // The platform's own decoding knows no component of the test's plane rep: E_FAIL, the answer kept
  // while the MBD view instance is still found.
  std::vector<QorBaseUnknown_var> instances;
  for (const Case& c : {Case{"one instance", 1, E_FAIL}, Case{"two instances", 2, E_UNEXPECTED}}) {
    SCOPED_TRACE(c.name);
    // Instances add up across the cases: the first creates one, the second adds another to the
    // same representation. The order of the cases therefore matters.
    while (static_cast<int>(instances.size()) < c.instances)
      instances.push_back(
          doc->Session().CreateRepInstance("PCCMemVYNViewStreamInstance", representation, doc->mbdView));
    ClearTraces();
    QorPickPath pick;
    // The plane's rep is at index 4 counted from 0, so the four bags above it are trimmed and the
    // platform's decoding starts at the plane.
    for (QorRep* rep : std::vector<QorRep*>{Bg()->GetRootBag(), Bg()->GetPlacementBag(), Bg()->GetComputationRep(),
                                            Bg()->GetSupportPlaneBag(), planeRep})
      pick.AddRep(rep);
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pick, decoded), c.answer);
    // The failed result is kept aside until the path is assembled, so the levels above the plane
    // are filled in even with E_FAIL.
    if (c.answer == E_FAIL) {
      // capture instance, then the instance of the MBD view that carries the plane
      ASSERT_GE(decoded.GetSize(), 2);
      // No sheet rep is in this pick, so neither layout nor sheet instance comes before the
      // capture instance.
      EXPECT_TRUE(decoded.GetElement(1)->IsEqual(doc->captureOnSheet));
      EXPECT_TRUE(decoded.GetElement(2)->IsEqual(mbdInstance));
      EXPECT_TRUE(VynKit::CheckLineTexts().empty());
    } else {
      // The representation refuses to list more than its one instance, and the pick stops there.
      Strings files;
      // Keeps the file name after the last slash; without a slash, rfind gives npos, npos + 1
      // wraps to 0 and the whole name stays.
      for (const VynCheckLine& line : VynKit::ReadCheckLines())
        files.push_back(line.kind + " " + line.file.substr(line.file.rfind('/') + 1));
      // The failed listing is tested before the missing single instance, so the picking code logs
      // one line and no null pointer line follows.
      EXPECT_EQ(files, (Strings{"BOOL IS FALSE QorVynExtIPLMNavRepReferenceAdapter.cpp",
                                "BOOL IS FALSE QorVynAssocPlaneBackgroundPicking.cpp"}));
    }
  }
  planeRep->Release();
}

}  // namespace
