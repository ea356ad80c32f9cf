/*
 * Exercises the bag of an MBD view from the first fill through notifications, failing refills and
 * unreadable fathers, and then the rep paths built on that bag. Representations are compared by
 * recorded label: "rep of" marks one made by the annotation set's cell, "display of" one that
 * comes from an element's scripted display. The recorder, the check lines and the cell's call
 * counter are shared state, so tests clear them just before the step they measure. The path tests
 * use a derived fixture that has the bag built before each test starts.
 */
#include "VynPlmDoubles.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "QorAnn3DAnnotations.h"
#include "QorI3DGeoVisu.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVyn3DShape.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCapture.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorNotification.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisu3DTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Children are numbered from 1, and the labels keep their order, so comparing two lists also
// checks that planes come before geometries.
Strings ChildLabels(const QorRep* iBag) {
  Strings labels;
  for (int i = 1; i <= iBag->GetChildCount(); ++i)
    labels.push_back(QorOMRecorder::Label(const_cast<QorRep*>(iBag->GetChild(i))));
  return labels;
}

std::string Label(const QorBaseUnknown_var& iObject) { return QorOMRecorder::Label(iObject); }

/// A notification that is no modification.
class MBDTestNotification : public QorNotification {
  // ModifyRep tells notifications apart by their class, so this one derives straight from
  // QorNotification and matches none of its branches.
  QOR_DECLARE_CLASS(MBDTestNotification)
};

}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(MBDTestNotification, TypeOfClass_Implementation, QorNotification, "QorNull")

namespace {

class MBDViewVisuTest : public VynKitTest {
 protected:
  /// Support planes and placed annotations get the 3D display they have of their own in a session:
  /// a point labelled "display of <element>"; asked for a rep path or a highlight look, it notes the
  /// path it was given ("path") and ends the rep path with that point.
  void GiveElementsDisplays() {
    m_visus.script.notesPaths = true;
    m_visus.AnswerOn(VynVisu::ThreeD, "VynSupportPlane");
    m_visus.AnswerOn(VynVisu::ThreeD, "QorAnnPositionedAnnotation");
  }
  /// The annotation set annotates a product, which gives it the cell that draws its MBD views.
  static void AnnotateAProduct(VynTestDocument& ioDoc) {
    // With this cell FillMBDBag takes its AddSupportPlane and AddSupplementalGeometry branches; a
    // view whose owner gives no cell goes to the visualisation manager instead.
    QorBaseUnknown_var product = ioDoc.Session().CreateReference("PCCMemNMVReference");
    QorIVynAnnotatedProductAccess_var(ioDoc.annotationSet)->SetAnnotatedProduct(product);
  }
  // When the view's bag is already built, adding a plane refills it at once, because the view is
  // told of its new child. A test that then sends QorDbiModifyAddChild itself announces the plane
  // a second time.
  static QorBaseUnknown_var AddPlane(const QorBaseUnknown_var& iView) {
    return QorBaseUnknown_var(QorIZebSupportPlaneManager_var(iView)->AddSupportPlane(nullptr)->GetImpl());
  }
  void TearDown() override {
    m_visus.Clear();
    VynKitTest::TearDown();
  }

  VynVisus m_visus;
};

TEST_F(MBDViewVisuTest, TheBagHoldsTheCellsRepOfEachPlaneAndGeometryAndFollowsAddedPlanes) {
  VynTestDocument doc;
  AnnotateAProduct(doc);
  QorBaseUnknown_var plane1 = AddPlane(doc.mbdView);
  QorBaseUnknown_var geometryInstance = VynKit::NewSupplementalGeometryInstance(doc.supplementalGeometry, doc.mbdView);
  VYNI3DVisu_var view(doc.mbdView);
  ASSERT_TRUE(view);
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynMBDBagRep");
  const std::string planeRep = "rep of " + Label(plane1);
  const std::string geometryRep = "rep of " + Label(doc.supplementalGeometry);
  EXPECT_EQ(ChildLabels(bag), (Strings{planeRep, geometryRep}));
  // The same number of planes as before: an added-plane notification changes nothing.
  QorDbiModifyAddChild same(doc.mbdView, plane1);
  // One plane and one geometry make an expected count of 2, the bag has 2 children, and ModifyRep
  // answers 1 without a refill.
  EXPECT_EQ(view->ModifyRep(same), 1);
  // A second plane: the bag is filled again, though it held as many representations as the view has
  // planes now.
  QorBaseUnknown_var plane2 = AddPlane(doc.mbdView);
  QorDbiModifyAddChild added(doc.mbdView, plane2);
  EXPECT_EQ(view->ModifyRep(added), 1);
  // The new plane's representation lands between the two older ones: a refill lists the planes
  // again before the geometries rather than appending. The count is now 2 + 1 = 3, whereas
  // comparing the 2 planes with the 2 former children would have seen no change.
  EXPECT_EQ(ChildLabels(bag), (Strings{planeRep, "rep of " + Label(plane2), geometryRep}));
  // Something that is no modification is not handled (traced 666).
  QorOMRecorder::Clear();
  MBDTestNotification other;
  EXPECT_EQ(view->ModifyRep(other), 0);
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{"QorSysBftier(666, VYNE3DVisuForMBDView::ModifyRep)"});
  view->UnreferenceRep();
}

TEST_F(MBDViewVisuTest, AViewThatNoAnnotationSetHoldsHasItsPlanesDrawnByTheVisualisationManager) {
  VynTestDocument doc;
  // No navigation instance points to this view, so GetOwningAnnotationSet finds no father and
  // FillMBDBag works without a cell.
  QorBaseUnknown_var loose = VynKit::NewView("MBDView");
  QorBaseUnknown_var plane = AddPlane(loose);
  VYNI3DVisu_var view(loose);
  {
    // Without a 3D display of the plane the filling stops at it.
    QorRep* bag = view->BuildRep();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetChildCount(), 0);
    // The pointer line comes from the null representation inside FillMBDBag, the other from
    // BuildRep, which reports the failed fill but still returns its bag.
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
    // This bag came straight from BuildRep, not GiveRep, and the display holds it by a weak
    // reference, so the test gives up the reference itself.
    bag->Release();
  }
  GiveElementsDisplays();
  // Drops the two check lines of the stopped fill, so that the checks for no lines below judge the
  // second fill and UnreferenceRep alone.
  ClearTraces();
  // A value above 0 makes UnreferenceRep look for an owning cell to remove the view from; with no
  // annotation set it must pass over that step quietly.
  VynScopedSetting cell("VYN_MBD_CELL", "1");
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(ChildLabels(bag), Strings{"display of " + Label(plane)});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  view->UnreferenceRep();  // no cell to forget the view in
  EXPECT_EQ(view->GetRep(), nullptr);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(MBDViewVisuTest, OnlyAnAnnotationPutOnAPlaneRefillsTheBagAndReachesTheCapturesHoldingTheView) {
  VynScopedSetting traces("VYN_NEW_VISU_TRACES", "4");
  VynTestDocument doc;
  AnnotateAProduct(doc);
  // The view now has two fathers: the annotation set, through the document's own instance, and
  // this capture. ModifyRep may pass a modification on to the second kind only.
  QorBaseUnknown_var inCapture = VynKit::NewViewInstance(doc.mbdView, doc.capture);
  ASSERT_TRUE(inCapture);
  QorBaseUnknown_var plane1 = AddPlane(doc.mbdView);
  VYNI3DVisu_var view(doc.mbdView);
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorBaseUnknown_var plane2 = AddPlane(doc.mbdView);
  const Strings planeReps{"rep of " + Label(plane1), "rep of " + Label(plane2)};
  ASSERT_EQ(ChildLabels(bag), planeReps);
  // A refill asks the cell for the plane's representations again.
  auto cellCalls = [] { return QorVisu3DTestSwitches::CellRep.Calls(); };
  // This trace line is the sign used here that the capture's layout context received the
  // notification.
  const std::string captureTrace = "QorSysBftier(999, VYNE3DVisuLayoutContextForCapture::ModifyRep)";
  auto captureCalls = [&] {
    const Strings texts = QorOMRecorder::Texts("trace");
    return std::count(texts.begin(), texts.end(), captureTrace);
  };
  struct Case {
    const char* what;
    QorBaseUnknown_var child;
  };
  // Each case must leave ModifyRep at an early answer of 1. The plane is turned away by its
  // interface, the other three because SupportPlaneOf gives null for them.
  const Case ignored[] = {
      {"a support plane", plane2},
      {"an annotation placed on no plane", QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr)},
      {"a callout", QorAnn3DAnnotations::CreateCallout(nullptr)},
      {"nothing", QorBaseUnknown_var()},
  };
  for (const Case& c : ignored) {
    SCOPED_TRACE(c.what);
    QorOMRecorder::Clear();
    QorVisu3DTestSwitches::CellRep.Reset();
    QorDbiModifyInSupportPlane inPlane(doc.mbdView, c.child);
    EXPECT_EQ(view->ModifyRep(inPlane), 1);
    EXPECT_EQ(cellCalls(), 0);
    EXPECT_EQ(captureCalls(), 0);
  }
  QorOMRecorder::Clear();
  QorVisu3DTestSwitches::CellRep.Reset();
  QorBaseUnknown_var placed = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, plane1);
  QorDbiModifyInSupportPlane inPlane(doc.mbdView, placed);
  EXPECT_EQ(view->ModifyRep(inPlane), 1);
  // Two calls, one per plane of the view: the refill draws the whole bag again, not just the plane
  // the annotation is placed on.
  EXPECT_EQ(cellCalls(), 2);
  EXPECT_EQ(ChildLabels(bag), planeReps);
  EXPECT_EQ(captureCalls(), 1);  // the capture, not the annotation set
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  view->UnreferenceRep();
}

TEST_F(MBDViewVisuTest, ARefillThatFailsLeavesTheBagAsItWas) {
  VynTestDocument doc;
  AnnotateAProduct(doc);
  QorBaseUnknown_var plane1 = AddPlane(doc.mbdView);
  QorBaseUnknown_var geometryInstance = VynKit::NewSupplementalGeometryInstance(doc.supplementalGeometry, doc.mbdView);
  VYNI3DVisu_var view(doc.mbdView);
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  const Strings before{"rep of " + Label(plane1), "rep of " + Label(doc.supplementalGeometry)};
  ASSERT_EQ(ChildLabels(bag), before);
  // The cell draws no more: each refill stops part way (the first one when the new plane is
  // announced to the view).
  QorVisu3DTestSwitches::CellRep.FailAfter(1);
  QorBaseUnknown_var plane2 = AddPlane(doc.mbdView);
  // The view already owns plane2, yet the bag does not show it: RefillMBDBag emptied the bag, met
  // the failure and put back the two children it had kept referenced.
  EXPECT_EQ(ChildLabels(bag), before);
  // Adding plane2 has already caused one failed refill. Its lines are dropped here, so the count
  // below covers two ModifyRep calls with two lines each: the cell's failure in FillMBDBag and the
  // refill's failure in ModifyRep.
  ClearTraces();
  QorDbiModifyAddChild added(doc.mbdView, plane2);
  // Two planes and one geometry are expected against 2 children, so a refill is tried and its
  // failure turns the answer into 0.
  EXPECT_EQ(view->ModifyRep(added), 0);
  EXPECT_EQ(ChildLabels(bag), before);
  QorModify changed(doc.mbdView);
  EXPECT_EQ(view->ModifyRep(changed), 0);
  EXPECT_EQ(ChildLabels(bag), before);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 4);  // each refill and each answer
  QorVisu3DTestSwitches::CellRep.Reset();
  // A plain modification refills without comparing counts, so it is enough to bring in the plane
  // that the failed refills left out.
  EXPECT_EQ(view->ModifyRep(changed), 1);
  EXPECT_EQ(ChildLabels(bag), (Strings{before[0], "rep of " + Label(plane2), before[1]}));
  view->UnreferenceRep();
}

TEST_F(MBDViewVisuTest, AnAnnotationSetHoldingTheViewIsFoundBeforeAFatherThatCannotBeRead) {
  VynTestDocument doc;
  AnnotateAProduct(doc);
  // The order matters: FathersOf stops collecting at the first unreadable father, so the
  // annotation set has to be listed before the capture to be found at all.
  QorBaseUnknown_var inCapture = VynKit::NewViewInstance(doc.mbdView, doc.capture);  // after the set's
  ASSERT_TRUE(inCapture);
  QorBaseUnknown_var plane = AddPlane(doc.mbdView);
  // The navigation of an MBD view instance cannot read its father when it is a capture.
  VynScriptedNavInstance navigation({"PCCMemMBDViewInstance"});
  navigation.script.aggregatingFails = [](QorBaseUnknown* iInstance) {
    return bool(QorIVynCapture_var(QorIVynPLMInstance_var(iInstance)->GetFather()));
  };
  navigation.script.instantiatedResult = E_NOTIMPL;
  VYNI3DVisu_var view(doc.mbdView);
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(ChildLabels(bag), Strings{"rep of " + Label(plane)});  // drawn by the set's cell
  // GetOwningAnnotationSet looks through the fathers already collected before it checks the result
  // of the listing, so the capture's failure is not reported while the bag is filled.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // Passing a modification on stops at the father that cannot be read.
  QorModify changed(doc.mbdView);
  EXPECT_EQ(view->ModifyRep(changed), 1);
  EXPECT_EQ(ChildLabels(bag), Strings{"rep of " + Label(plane)});
  // The one line is ModifyRep reporting the failed listing of fathers. The bag was refilled before
  // that, so the answer stays 1 although the capture could not be reached.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  view->UnreferenceRep();
}

// Builds a view with one plane, one annotation placed on it and one geometry instance, and clears
// the recorder last, so that a test sees just the paths it asks for.
class MBDViewRepPathTest : public MBDViewVisuTest {
 protected:
  void SetUp() override {
    MBDViewVisuTest::SetUp();
    GiveElementsDisplays();
    doc = std::make_unique<VynTestDocument>();
    AnnotateAProduct(*doc);
    plane = AddPlane(doc->mbdView);
    placed = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, plane);
    geometryInstance = VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->mbdView);
    view = VYNI3DVisu_var(doc->mbdView);
    ASSERT_TRUE(view);
    bag = view->GiveRep();
    ASSERT_NE(bag, nullptr);
    QorOMRecorder::Clear();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the view may still be null
    // here.
    if (view) view->UnreferenceRep();
    // The handles are let go before the document that made their objects, and the document before
    // the base fixture clears the displays.
    view = nullptr;
    placed = plane = geometryInstance = nullptr;
    doc.reset();
    MBDViewVisuTest::TearDown();
  }
  /// The labels of a rep path, the view's bag as "bag".
  Strings Labels(const QorRepPath& iReps) const {
    Strings labels;
    for (int i = 1; i <= iReps.GetSize(); ++i)
      labels.push_back(iReps.GetRep(i) == bag ? "bag" : QorOMRecorder::Label(iReps.GetRep(i)));
    return labels;
  }
  static QorPathElement PathOf(const std::vector<QorBaseUnknown_var>& iElements) {
    QorPathElement path;
    for (const QorBaseUnknown_var& element : iElements) path.AddChildElement(element);
    return path;
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var plane;
  QorBaseUnknown_var placed;
  QorBaseUnknown_var geometryInstance;
  VYNI3DVisu_var view;
  QorRep* bag = nullptr;
};

TEST_F(MBDViewRepPathTest, APickedPlaneOrAnnotationGoesThroughThePlanesRepThenTheElementsOwnDisplay) {
  const std::string planeRep = "rep of " + Label(plane);
  const std::string planeDisplay = "display of " + Label(plane);
  const std::string annotationDisplay = "display of " + Label(placed);
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown_var> path;
    Strings reps;
    Strings asked;  // what the element's own display was asked
  };
  // PickOnPlane takes the plane out of the picked path. Alone, the plane leaves 0 elements and its
  // display is not asked; with an annotation under it, 1 element is left and the plane's display
  // receives just that. An annotation without its plane in the path still brings in the plane's
  // representation, but its own display goes on, with the annotation kept in the path.
  const Case cases[] = {
      {"the plane alone", {doc->mbdView, plane}, {"bag", planeRep}, {}},
      {"an annotation under its plane",
       {doc->mbdView, plane, placed},
       {"bag", planeRep, planeDisplay},
       {Label(plane) + " BuildRepPath(" + Label(placed) + ")"}},
      {"an annotation alone",
       {doc->mbdView, placed},
       {"bag", planeRep, annotationDisplay},
       {Label(placed) + " BuildRepPath(" + Label(placed) + ")"}},
      {"an annotation through an instance of the view",
       {doc->annotationSet, doc->mbdViewInstance, placed},
       {"bag", planeRep, annotationDisplay},
       {Label(placed) + " BuildRepPath(" + Label(placed) + ")"}},
      {"a plane through an instance of the view",
       {doc->annotationSet, doc->mbdViewInstance, plane},
       {"bag", planeRep},
       {}},
  };
  // In the last two cases PickInsideInstance removes the view instance and searches again, so they
  // must give the same representations as the direct picks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorOMRecorder::Clear();
    QorRepPath reps;
    EXPECT_EQ(view->BuildRepPath(PathOf(c.path), reps), S_OK);
    EXPECT_EQ(Labels(reps), c.reps);
    EXPECT_EQ(QorOMRecorder::Texts("path"), c.asked);
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // A highlight look asks the element's display for its highlight look.
  QorOMRecorder::Clear();
  // Both calls run through ConstructRepPath with a different mode, which matters only for the
  // method asked of the next display; the representations must be the same.
  QorRepPath look;
  EXPECT_EQ(view->BuildHighlightLook(PathOf({doc->mbdView, plane, placed}), look), S_OK);
  EXPECT_EQ(Labels(look), (Strings{"bag", planeRep, planeDisplay}));
  EXPECT_EQ(QorOMRecorder::Texts("path"), Strings{Label(plane) + " BuildHighlightLook(" + Label(placed) + ")"});
}

TEST_F(MBDViewRepPathTest, APickedGeometryInstanceGoesThroughTheCellsRepThenTheGeometrysDisplay) {
  QorRepPath reps;
  EXPECT_EQ(view->BuildRepPath(PathOf({doc->mbdView, geometryInstance}), reps), S_OK);
  // The geometry's display goes on from the representation of its shape instance.
  QorIVynSupplementalGeometry_var geometry(doc->supplementalGeometry);
  QorI3DGeoVisu_var shapeDisplay(geometry->Get3DShapeInstance());
  ASSERT_TRUE(shapeDisplay);
  // Three entries, where a plane alone gives two: the geometry instance is not removed from the
  // picked path, so its size stays above 0 and the geometry's display is asked to go on.
  ASSERT_EQ(reps.GetSize(), 3);
  EXPECT_EQ(reps.GetRep(1), bag);
  // The label names the geometry, not the picked instance, because ConstructRepPath moves on to
  // the instance's reference before it asks the cell.
  EXPECT_EQ(QorOMRecorder::Label(reps.GetRep(2)), "rep of " + Label(doc->supplementalGeometry));
  EXPECT_EQ(reps.GetRep(3), shapeDisplay->GetRep());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(MBDViewRepPathTest, APathWithNothingOfTheViewsOwnIsRefusedOrIsTheBagAlone) {
  // Picked elements the view does not show itself.
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown_var> path;
  };
  const Case refused[] = {
      {"an annotation placed on no plane",
       {doc->mbdView, QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr)}},
      {"a callout", {doc->mbdView, QorAnn3DAnnotations::CreateCallout(nullptr)}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    QorRepPath reps;
    EXPECT_EQ(view->BuildRepPath(PathOf(c.path), reps), E_FAIL);
    // Neither element leads to a support plane, so the refusal comes before an element's display
    // is asked and no path is noted.
    EXPECT_TRUE(QorOMRecorder::Texts("path").empty());
  }
  // The view itself: its bag, once.
  QorRepPath alone;
  // ConstructRepPath adds the bag first, then removes it when nothing is picked, because the
  // adapter's path begins with the same bag; otherwise it would be listed twice.
  EXPECT_EQ(view->BuildRepPath(PathOf({doc->mbdView}), alone), S_OK);
  EXPECT_EQ(Labels(alone), Strings{"bag"});
  QorRepPath empty;
  // An empty path returns right after the bag is added, before the annotation set or a picked
  // element is looked up.
  EXPECT_EQ(view->BuildHighlightLook(QorPathElement(), empty), S_OK);
  EXPECT_EQ(Labels(empty), Strings{"bag"});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(MBDViewRepPathTest, NoPathBeforeTheBagIsBuilt) {
  // Makes the view forget its bag. TearDown calls UnreferenceRep again afterwards, so a second
  // call on a view without a bag has to be harmless.
  view->UnreferenceRep();
  QorRepPath reps;
  EXPECT_EQ(view->BuildRepPath(PathOf({doc->mbdView, plane}), reps), E_FAIL);
  // The missing bag is noticed before anything is added, so the caller's rep path stays empty.
  EXPECT_EQ(reps.GetSize(), 0);
}

}  // namespace
