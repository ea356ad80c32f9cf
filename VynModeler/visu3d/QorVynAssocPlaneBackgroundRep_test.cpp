// The background of an associative-plane view: the tree it builds, and how it follows the
// modifications and the listeners of what it shows.
#include "visu3d/QorVynAssocPlaneBackgroundRepSupport_test.h"

#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include "Qor3DRep.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFilterModifications.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIWxnClipping.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DClipping.h"
#include "QorMathTransformation.h"
#include "QorModify.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"
#include "QorVisFilter.h"
#include "QorVisu3DTestSwitches.h"
#include "QorWxnFeatureClipping.h"
#include "QorZebModifications.h"
#include "QorZebModifyClipping.h"
#include "QorZebModifyMatrix.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Twelve values: nine for the linear part, then the translation, so index 9 is the x of the
// origin.
std::vector<double> Coefficients(const QorMathTransformation& iTransformation) {
  std::vector<double> c(12);
  iTransformation.GetCoefficients(c.data());
  return c;
}

// Checks the matrices, the order of the children and the mini box registration of a freshly built
// tree, once for an unturned view and once for one turned by 90 degrees.
TEST_F(BackgroundRepTest, TheTreeCarriesTheMakeupAndTheInverseViewMatrixAndRegistersTheMiniBoxProvider) {
  struct Case {
    double degrees;
    std::vector<double> makeup;
  };
  // Hand-computed: s·cos a, s·sin a, 0, −s·sin a, s·cos a, 0, 0, 0, s, x, y, 0.
  for (const Case& c :
       {Case{0.0, {2, 0, 0, 0, 2, 0, 0, 0, 2, 10, 20, 0}}, Case{90.0, {0, 2, 0, -2, 0, 0, 0, 0, 2, 10, 20, 0}}}) {
    SCOPED_TRACE(c.degrees);
    // Each pass places a new instance, and Open closes the background of the pass before.
    Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, c.degrees, 2));
    QorIVynView3DPositionPrivate_var position(context->GetCoreViewFeature());
    // Set before the representation is built. A move by (1, 2, 3) must show up in the placement
    // bag as its inverse, a move by (-1, -2, -3).
    const QorMathTransformation moved = QorMathTransformation::Translation(QorMathVector(1, 2, 3));
    ASSERT_EQ(position->Set3DMatrix(moved), S_OK);

    QorRep* root = visu->GiveRep();
    ASSERT_TRUE(root);
    EXPECT_TRUE(Bg()->IsBuilt());
    const std::vector<double> got = Coefficients(Bg()->GetRootBag()->GetMatrix());
    // For 90 degrees and scale 2 the first six values are 0, 2, 0, -2, 0, 0. The cosine of a right
    // angle is not exactly zero in floating point, hence the tolerance.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(got[i], c.makeup[i], 1e-9) << i;
    const std::vector<double> placement = Coefficients(Bg()->GetPlacementBag()->GetMatrix());
    const std::vector<double> inverse = {1, 0, 0, 0, 1, 0, 0, 0, 1, -1, -2, -3};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(placement[i], inverse[i], 1e-9) << i;

    // root → placement → computation → (content → (product, supplemental geometry), support planes)
    EXPECT_EQ(root->GetChild(1), Bg()->GetPlacementBag());
    EXPECT_EQ(Bg()->GetPlacementBag()->GetChild(1), Bg()->GetComputationRep());
    ASSERT_EQ(Bg()->GetComputationRep()->GetChildCount(), 2);
    EXPECT_EQ(Bg()->GetComputationRep()->GetChild(1), Bg()->GetContentBag());
    EXPECT_EQ(Bg()->GetComputationRep()->GetChild(2), Bg()->GetSupportPlaneBag());
    EXPECT_FALSE(Bg()->GetComputationRep()->IsForCapture());
    ASSERT_EQ(Bg()->GetContentBag()->GetChildCount(), 2);
    // A search from the end limited to position 0 is a test for the prefix; the rest of the label
    // is left open.
    EXPECT_EQ(QorOMRecorder::Label(Bg()->GetContentBag()->GetChild(1)).rfind("context rep of ", 0), 0u);
    EXPECT_EQ(Bg()->GetContentBag()->GetChild(2), Bg()->GetSupplementalGeometryBag());

    const QorListValQorBaseUnknown_var providers = QorRyxFrameMiniBoxProviders::Of(placed);
    ASSERT_EQ(providers.Size(), 1);
    EXPECT_EQ(providers[1]->GetImpl(), background->GetImpl());
    // A representation held is never built a second time.
    EXPECT_EQ(visu->BuildRep(), nullptr);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
    ClearTraces();
  }
  // Deactivation withdraws the provider.
  QorBaseUnknown_var instance = placed;
  Close();
  EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(instance).Size(), 0);
}

// Makes the creation of the cell fail and checks what is left: a root with its bags, an empty
// content bag, no mini box provider and a background that does not count as built.
TEST_F(BackgroundRepTest, WithoutACellTheBuildStopsAfterItsLogAndRepPathsAnswerEFail) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  // Has to come after Open and before GiveRep, so that the failure hits the cell of this build.
  QorVisu3DTestSwitches::CreateCell.FailNext();
  QorRep* root = visu->GiveRep();
  ASSERT_TRUE(root);
  EXPECT_FALSE(Bg()->IsBuilt());
  EXPECT_EQ(Bg()->GetContentBag()->GetChildCount(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_TRUE(QorRyxFrameMiniBoxProviders::Of(placed).Size() == 0);
  ClearTraces();
  QorPathElement path;
  QorRepPath repPath;
  EXPECT_EQ(visu->BuildRepPath(path, repPath), E_FAIL);
  // The three bags are added to the path before the missing cell is noticed, so they stay in it
  // although the call fails. That exit logs nothing.
  EXPECT_EQ(repPath.GetSize(), 3);  // root, placement, content
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Sends each kind of modification to ModifyRep and checks its effect. The answer 1 means the
// background dealt with it; 0 comes back for those that go on to the base.
TEST_F(BackgroundRepTest, ModifyRepUpdatesWhatEachModificationConcerns) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorRyxFMB3DBagRep2DRepMBComputation* computation = Bg()->GetComputationRep();
  QorBaseUnknown* self = background->GetImpl();

  // The view moved on its sheet: the positioning observer's modification reaches ModifyRep.
  QorIRyxViewPositioning_var positioning(placed);
  ASSERT_EQ(positioning->SetOrigin(QorMathPoint2D(30, 40)), S_OK);
  // The fixture plays the platform's part here: the new origin reaches the root matrix through the
  // placement observers, of which there must be exactly one.
  EXPECT_EQ(TellPositionObservers(), 1);
  EXPECT_NEAR(Coefficients(Bg()->GetRootBag()->GetMatrix())[9], 30, 1e-9);
  // Moving the view changes the root matrix only and leaves the mini box valid; both kinds of
  // clipping below invalidate it once.
  EXPECT_EQ(computation->GetInvalidationCount(), 0);

  struct Case {
    const char* name;
    std::unique_ptr<QorNotification> notification;
    int invalidations;
  };
  // Filled by push_back because the cases own their notifications through unique_ptr, and an
  // initializer list would have to copy them.
  std::vector<Case> cases;
  cases.push_back({"3D clipping",
                   std::make_unique<QorZebModify3DClipping>(self, self, QorZebModify3DClipping::Modified0, 0, 0, 0),
                   1});
  cases.push_back({"2D clipping", std::make_unique<QorWxnModifyClipping>(self, QorWxnModifyClipping::Kind5), 1});
  cases.push_back({"3D position", std::make_unique<QorZebModifyMatrix3D>(self), 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter keeps growing over the cases, so each one is measured by its difference.
    const int before = computation->GetInvalidationCount();
    EXPECT_EQ(visu->ModifyRep(*c.notification), 1);
    EXPECT_EQ(computation->GetInvalidationCount() - before, c.invalidations);
  }
  ClearTraces();

  // Every filter notification makes the three annotation filters afresh, the third in mode 3.
  const QorIWxnVisuFilterAccess_var access(accessHandle);
  for (int mode : {1, 0}) {
    // Filters 1 and 2 must follow this scripted mode, while filter 3 keeps mode 3 whatever the
    // access says.
    filter->filterMode = mode;
    const QorModifyFilterChanged changed(self, access);
    const QorModifyFilterObjectRemoved removed(self, access, product);
    for (const QorNotification* n :
         {static_cast<const QorNotification*>(&changed), static_cast<const QorNotification*>(&removed)}) {
      SCOPED_TRACE(std::string(n->IsA()) + " mode " + std::to_string(mode));
      const long filters = QorVisFilter::LiveFilters();
      EXPECT_EQ(visu->ModifyRep(*n), 1);
      ASSERT_TRUE(Bg()->GetAnnotationFilter(1) && Bg()->GetAnnotationFilter(2) && Bg()->GetAnnotationFilter(3));
      // An unchanged total means that as many filters were released as were made; a leaked set
      // would raise it by three.
      EXPECT_EQ(QorVisFilter::LiveFilters(), filters);  // the old ones were given up
      EXPECT_EQ(Bg()->GetAnnotationFilter(1)->GetMode(), mode);
      EXPECT_EQ(Bg()->GetAnnotationFilter(2)->GetMode(), mode);
      EXPECT_EQ(Bg()->GetAnnotationFilter(3)->GetMode(), 3);
      EXPECT_TRUE(Bg()->GetContentBag()->HasFilter(Bg()->GetAnnotationFilter(1)));
      EXPECT_TRUE(Bg()->GetSupportPlaneBag()->HasFilter(Bg()->GetAnnotationFilter(3)));
    }
  }

  // An added child is listened to and its 3D representation joins the computation rep; the
  // notification then goes to the base, once.
  QorBaseUnknown_var child = doc->NewForeign("BgRepChild");
  QorOMRecorder::Clear();
  const int children = computation->GetChildCount();
  // The same child is announced twice. The computation rep must gain one child, not two, and a
  // single ConnectTo may be recorded.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(visu->ModifyRep(QorDbiModifyAddChild(self, child)), 0);
  EXPECT_EQ(computation->GetChildCount(), children + 1);
  const std::string connect =
      "ConnectTo(" + QorOMRecorder::Label(background) + ", " + QorOMRecorder::Label(child) + ")";
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), Strings{connect});
  // Anything else goes to the base.
  EXPECT_EQ(visu->ModifyRep(QorModify(self)), 0);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// A 2D clipping update that fails is still answered with 1 but must not invalidate the mini box.
// 3D clipping does not depend on it and invalidates once.
TEST_F(BackgroundRepTest, AFailedTwoDClippingUpdateLeavesTheMiniBoxAndThreeDClippingInvalidatesIt) {
  // Refused before Open, so the placed view never answers the clipping interface during this test.
  doubles.Refuse("PCCMemVYNViewInstance", QorIWxnClipping::ClassId());
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorBaseUnknown* self = background->GetImpl();
  EXPECT_EQ(visu->ModifyRep(QorWxnModifyClipping(self, QorWxnModifyClipping::Kind0)), 1);
  EXPECT_EQ(Bg()->GetComputationRep()->GetInvalidationCount(), 0);
  EXPECT_EQ(visu->ModifyRep(QorZebModify3DClipping(self, self, QorZebModify3DClipping::Modified7, 0, 0, 0)), 1);
  EXPECT_EQ(Bg()->GetComputationRep()->GetInvalidationCount(), 1);
}

// Triggers each source the background listens to and counts the reactions: once after activation,
// again after the 3D position was lost and came back, and finally after closing, when none may be
// left.
TEST_F(BackgroundRepTest, ActivationRegistersEveryListenerOnceAndALostPositionComingBackRegistersNothingMore) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  QorBaseUnknown_var feature = context->GetCoreViewFeature();
  QorIVynView3DPositionPrivate_var position(feature);
  QorIZeb3DClipping_var clipping3D(placed);
  ASSERT_TRUE(position && clipping3D);
  ASSERT_TRUE(visu->GiveRep());
  // Every count must be exactly 1: a 0 would mean a lost registration and a 2 a double one.
  const auto expectOnce = [&](const char* iWhen) {
    SCOPED_TRACE(iWhen);
    QorOMRecorder::Clear();
    EXPECT_EQ(TellPositionObservers(), 1);
    EXPECT_EQ(Dispatched("QorZebModifyMatrix"), 1);
    position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, 1)));
    EXPECT_EQ(Dispatched("QorZebModifyMatrix3D"), 1);
    // Switches to the opposite of the current state, so each call is a real change, also the
    // second time round.
    clipping3D->SetActivation(clipping3D->GetActivation() ? 0 : 1);
    EXPECT_EQ(Dispatched("QorZebModify3DClipping"), 1);
    EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(feature).Size(), 1);
    // This helper clears the recorder, so it has to follow the checks that count dispatches.
    EXPECT_EQ(ViewFilterRegistrations(), 1);
    EXPECT_EQ(filter->listenerBalance, 1);
  };
  expectOnce("activated");
  // The plane context's listener: its hide/show mode hides the background.
  QorIVynViewAssocPlane3DBackgroundContext_var plane(placed);
  ASSERT_TRUE(plane);
  // Mode 1 must hide both the background object and its current representation; mode 0 shows the
  // background again.
  plane->SetHideShowMode(1);
  EXPECT_FALSE(Bg()->IsShown());
  EXPECT_FALSE(visu->GetRep()->IsShown());
  plane->SetHideShowMode(0);
  EXPECT_TRUE(Bg()->IsShown());

  QorIVynView3DPositionListener_var positionListener(background);
  positionListener->On3DPositionDisconnected();
  // Losing the position takes the tree away, and the reconnection must bring back the root
  // occurrence without a new activation.
  EXPECT_FALSE(Bg()->GetRootBag());
  positionListener->On3DPositionReconnected();
  EXPECT_TRUE(Bg()->GetRootOccurrence());
  expectOnce("reconnected");

  QorBaseUnknown_var instance = placed;
  QorBaseUnknown_var gone = background;  // held to read its dispatches
  Close();
  // Close has emptied placed, so the helper finds no core view and answers -1. That is not the 0
  // of a view without observers.
  EXPECT_EQ(TellPositionObservers(), -1);
  // The two fields are put back only so that the fixture's helpers can address the closed
  // background. Now 0 is expected: the view is there, but nobody observes it.
  placed = instance;
  background = gone;
  EXPECT_EQ(TellPositionObservers(), 0);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(feature).Size(), 0);
  EXPECT_EQ(ViewFilterRegistrations(), 0);
  EXPECT_EQ(filter->listenerBalance, 0);
}

// The placed capture shows the supplemental geometry the capture holds.
TEST_F(BackgroundRepTest, ARebuildConnectsNothingTwice) {
  // Created before Open, so the capture already holds the geometry when the background is built.
  QorBaseUnknown_var geometry = VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture);
  ASSERT_TRUE(geometry);
  Open(doc->capture, doc->captureOnSheet);
  QorOMRecorder::Clear();
  // Builds, releases and builds again. Each build shows the geometry once, yet over both only one
  // ConnectTo may be recorded, so the connection has to outlast the released representation.
  for (int build = 0; build < 2; ++build) {
    ASSERT_TRUE(visu->GiveRep());
    EXPECT_EQ(Bg()->GetSupplementalGeometryBag()->GetChildCount(), 1);
    visu->UnreferenceRep();
  }
  const std::string connect =
      "ConnectTo(" + QorOMRecorder::Label(background) + ", " + QorOMRecorder::Label(geometry) + ")";
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), Strings{connect});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// The view type of the capture's core feature decides whether the product is shown. Type 20 leaves
// the supplemental geometry as the only content; type 12 puts the product before it.
TEST_F(BackgroundRepTest, ANoteViewShowsNoProductOnlyItsSupplementalGeometry) {
  struct Case {
    const char* name;
    int viewType;
    bool product;
  };
  for (const Case& c : {Case{"a note view", 20, false}, Case{"another view type", 12, true}}) {
    SCOPED_TRACE(c.name);
    // Set before Open, so the background is activated and built with this type.
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = c.viewType;
    Open(doc->capture, doc->captureOnSheet);
    ASSERT_TRUE(visu->GiveRep());
    EXPECT_TRUE(Bg()->IsBuilt());
    Qor3DBagRep* content = Bg()->GetContentBag();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetChildCount(), c.product ? 2 : 1);
    // Children count from 1, so the index equal to the count is the last child: 1 for the note
    // view, 2 for the other type.
    EXPECT_EQ(content->GetChild(content->GetChildCount()), Bg()->GetSupplementalGeometryBag());
    if (c.product) EXPECT_EQ(QorOMRecorder::Label(content->GetChild(1)).rfind("context rep of ", 0), 0u);
    EXPECT_EQ(Bg()->GetComputationRep()->GetChild(2), Bg()->GetSupportPlaneBag());
  }
}

// The same capture is opened twice, through its instance on the sheet and directly. Only the
// instance may set the capture mark on the computation rep and give an instantiated view.
TEST_F(BackgroundRepTest, OnlyTheBackgroundOfACaptureInstanceCountsAsACapture) {
  struct Case {
    const char* name;
    QorBaseUnknown* placed;
    bool capture;
  };
  for (const Case& c : {Case{"capture instance", doc->captureOnSheet, true}, Case{"capture", doc->capture, false}}) {
    SCOPED_TRACE(c.name);
    Open(doc->capture, c.placed);
    ASSERT_TRUE(visu->GiveRep());
    EXPECT_EQ(Bg()->GetComputationRep()->IsForCapture(), c.capture);
    EXPECT_EQ(static_cast<bool>(Bg()->GetInstantiatedView()), c.capture);
  }
}

}  // namespace
