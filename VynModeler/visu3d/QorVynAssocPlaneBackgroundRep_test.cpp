#include "VynDoubles.h"
#include "VynFilterDoubles.h"
#include "VynInterfaceStubs.h"
#include "VynTestKit.h"

#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorExtIVisu.h"
#include "QorFeatObject.h"
#include "QorFilterModifications.h"
#include "QorI3DGeoVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIRyxViewPositioning.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIWxnBckgndVisuSet.h"
#include "QorIWxnClipping.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DClipping.h"
#include "QorIZebLayoutViewBackground.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebVersion.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepIdentificators.h"
#include "QorRepPath.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"
#include "QorVisFilter.h"
#include "QorVisu3DTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorWxnFeatureClipping.h"
#include "QorWxnVisuHashObject.h"
#include "QorZebModifications.h"
#include "QorZebModifyClipping.h"
#include "QorZebModifyMatrix.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// The fourth flag of every object in the view's filter access.
bool g_flag4 = false;

/// A child with a 3D display of its own.
class BgRepChildVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(BgRepChildVisu)
 public:
  QorRep* BuildRep() override { return Qor3DPolylineRep::CreateRep({QorMathPoint()}, false); }
};

/// A view whose container lists no view instance, at version 1, and whose instance shows the
/// supplemental geometry of the test.
QorBaseUnknown* g_geometry = nullptr;
class BgRepViewsStub : public QorIVynViewsContainer {
  VYN_STUB_OPERATIONS(QorIVynViewsContainer)
};
class BgRepViews : public BgRepViewsStub {
  QOR_DECLARE_CLASS(BgRepViews)
};
class BgRepVersion : public QorIZebVersion {
  QOR_DECLARE_CLASS(BgRepVersion)
 public:
  HRESULT GetVersion(int& oVersion) override {
    oVersion = 1;
    return S_OK;
  }
};
class BgRepGeometriesStub : public QorIVynSupplementalGeometriesContainer {
  VYN_STUB_OPERATIONS(QorIVynSupplementalGeometriesContainer)
};
class BgRepGeometries : public BgRepGeometriesStub {
  QOR_DECLARE_CLASS(BgRepGeometries)
 public:
  QorListValQorBaseUnknown_var ListSupplementalGeometryInstances() override {
    QorListValQorBaseUnknown_var list;
    if (g_geometry) list.Append(QorBaseUnknown_var(g_geometry));
    return list;
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(BgRepChildVisu, TypeOfClass_DataExtension, QorExtIVisu, "BgRepChild")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, BgRepChildVisu, TypeOfClass_LinkedTie)
QOR_IMPLEMENT_CLASS(BgRepViews, TypeOfClass_StatelessExtension, QorIVynViewsContainer, "BgRepNone")
QOR_IMPLEMENT_CLASS(BgRepVersion, TypeOfClass_StatelessExtension, QorIZebVersion, "BgRepNone")
QOR_IMPLEMENT_CLASS(BgRepGeometries, TypeOfClass_StatelessExtension, QorIVynSupplementalGeometriesContainer,
                    "BgRepNone")

namespace {

std::vector<double> Coefficients(const QorMathTransformation& iTransformation) {
  std::vector<double> c(12);
  iTransformation.GetCoefficients(c.data());
  return c;
}

class BackgroundRepTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    g_flag4 = false;
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::NewProduct();
    doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuBgRepChildVisu>("BgRepChild");
    // The view's filter access: flags 0 and 2 set (read negated), the fourth as the test sets it.
    filter = VynViewFilterAccess::New(accessHandle);
    filter->AnswerEveryObject([](int iIndex) { return iIndex == 4 ? g_flag4 : iIndex == 1; }, {4, 0, 0}, 9);
    // The views that the tests place show through that filter.
    for (QorBaseUnknown* view : {doc->view2.Get(), doc->capture.Get()})
      ASSERT_EQ(QorIWxnViewVisuFilter_var(view)->SetVisuFilter(accessHandle), S_OK);
  }
  void TearDown() override {
    Close();
    filter = nullptr;
    accessHandle = nullptr;
    product = nullptr;
    doc.reset();
    doubles.Clear();
    VynKitTest::TearDown();
  }
  /// Positions the view on the product and activates the background of the placed view.
  void Open(QorBaseUnknown* iView, QorBaseUnknown* iPlaced) {
    Close();
    VynKit::PositionOnProduct(iView, product);
    placed = iPlaced;
    context = QorIVynViewAssocPlane3DBackgroundContextPriv_var(placed);
    ASSERT_TRUE(context);
    ASSERT_EQ(context->ActivateVisuBackground(), S_OK);
    background = context->GetVisuBackground(1);
    ASSERT_TRUE(background);
    visu = QorI3DGeoVisu_var(background);
    // Shown in a display mode whose picks are decoded.
    ASSERT_TRUE(SUCCEEDED(QorIWxnBckgndVisuSet_var(placed)->SetBackgroundDisplayMode(1)));
  }
  void Close() {
    if (visu) visu->UnreferenceRep();
    visu = nullptr;
    background = nullptr;
    if (context) context->DeactivateVisuBackground();
    context = nullptr;
    placed = nullptr;
  }
  /// What the platform does when a placed view moves: it tells the observers of its placement.
  int TellPositionObservers() {
    QorIVynCoreViewInstance_var core(placed);
    QorListValQorBaseUnknown_var observers;
    if (!core || FAILED(core->ListPositionObservers(observers))) return -1;
    for (const QorBaseUnknown_var& observer : observers)
      if (QorIRyxViewPositioningObserver_var told{observer}) told->OnPositionModified(placed);
    return observers.Size();
  }
  QorVynAssocPlaneBackground* Bg() const { return static_cast<QorVynAssocPlaneBackground*>(background.Get()); }
  /// The times the background hears of a change of its view's filter: once per registration with
  /// the view's visualisation filter.
  int ViewFilterRegistrations() {
    QorOMRecorder::Clear();
    QorIWxnViewVisuFilter_var(placed)->UpdateVisuFilter();
    const std::string text = "DispatchNotification(" + QorOMRecorder::Label(background) + ", QorModifyFilterChanged)";
    const Strings told = QorOMRecorder::Texts("notify");
    return static_cast<int>(std::count(told.begin(), told.end(), text));
  }
  /// The background's own dispatches of a modification class, as the recorder saw them.
  int Dispatched(const std::string& iClass) const {
    const std::string text = "Dispatch(" + QorOMRecorder::Label(background) + ", " + iClass + ")";
    const Strings events = QorOMRecorder::Texts("modelevent");
    return static_cast<int>(std::count(events.begin(), events.end(), text));
  }

  VynKit::Doubles doubles;
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product, accessHandle, placed, background;
  VynViewFilterAccess* filter = nullptr;  // held by accessHandle
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context;
  QorI3DGeoVisu_var visu;
};

TEST_F(BackgroundRepTest, TheTreeCarriesTheMakeupAndTheInverseViewMatrixAndRegistersTheMiniBoxProvider) {
  struct Case {
    double degrees;
    std::vector<double> makeup;
  };
  // Hand-computed: s·cos a, s·sin a, 0, −s·sin a, s·cos a, 0, 0, 0, s, x, y, 0.
  for (const Case& c :
       {Case{0.0, {2, 0, 0, 0, 2, 0, 0, 0, 2, 10, 20, 0}}, Case{90.0, {0, 2, 0, -2, 0, 0, 0, 0, 2, 10, 20, 0}}}) {
    SCOPED_TRACE(c.degrees);
    Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, c.degrees, 2));
    QorIVynView3DPositionPrivate_var position(context->GetCoreViewFeature());
    const QorMathTransformation moved = QorMathTransformation::Translation(QorMathVector(1, 2, 3));
    ASSERT_EQ(position->Set3DMatrix(moved), S_OK);

    QorRep* root = visu->GiveRep();
    ASSERT_TRUE(root);
    EXPECT_TRUE(Bg()->IsBuilt());
    const std::vector<double> got = Coefficients(Bg()->GetRootBag()->GetMatrix());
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

TEST_F(BackgroundRepTest, WithoutACellTheBuildStopsAfterItsLogAndRepPathsAnswerEFail) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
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
  EXPECT_EQ(repPath.GetSize(), 3);  // root, placement, content
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(BackgroundRepTest, ModifyRepUpdatesWhatEachModificationConcerns) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorRyxFMB3DBagRep2DRepMBComputation* computation = Bg()->GetComputationRep();
  QorBaseUnknown* self = background->GetImpl();

  // The view moved on its sheet: the positioning observer's modification reaches ModifyRep.
  QorIRyxViewPositioning_var positioning(placed);
  ASSERT_EQ(positioning->SetOrigin(QorMathPoint2D(30, 40)), S_OK);
  EXPECT_EQ(TellPositionObservers(), 1);
  EXPECT_NEAR(Coefficients(Bg()->GetRootBag()->GetMatrix())[9], 30, 1e-9);
  EXPECT_EQ(computation->GetInvalidationCount(), 0);

  struct Case {
    const char* name;
    std::unique_ptr<QorNotification> notification;
    int invalidations;
  };
  std::vector<Case> cases;
  cases.push_back({"3D clipping",
                   std::make_unique<QorZebModify3DClipping>(self, self, QorZebModify3DClipping::Modified0, 0, 0, 0),
                   1});
  cases.push_back({"2D clipping", std::make_unique<QorWxnModifyClipping>(self, QorWxnModifyClipping::Kind5), 1});
  cases.push_back({"3D position", std::make_unique<QorZebModifyMatrix3D>(self), 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = computation->GetInvalidationCount();
    EXPECT_EQ(visu->ModifyRep(*c.notification), 1);
    EXPECT_EQ(computation->GetInvalidationCount() - before, c.invalidations);
  }
  ClearTraces();

  // Every filter notification makes the three annotation filters afresh, the third in mode 3.
  const QorIWxnVisuFilterAccess_var access(accessHandle);
  for (int mode : {1, 0}) {
    filter->filterMode = mode;
    const QorModifyFilterChanged changed(self, access);
    const QorModifyFilterObjectRemoved removed(self, access, product);
    for (const QorNotification* n :
         {static_cast<const QorNotification*>(&changed), static_cast<const QorNotification*>(&removed)}) {
      SCOPED_TRACE(std::string(n->IsA()) + " mode " + std::to_string(mode));
      const long filters = QorVisFilter::LiveFilters();
      EXPECT_EQ(visu->ModifyRep(*n), 1);
      ASSERT_TRUE(Bg()->GetAnnotationFilter(1) && Bg()->GetAnnotationFilter(2) && Bg()->GetAnnotationFilter(3));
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
  for (int i = 0; i < 2; ++i) EXPECT_EQ(visu->ModifyRep(QorDbiModifyAddChild(self, child)), 0);
  EXPECT_EQ(computation->GetChildCount(), children + 1);
  const std::string connect =
      "ConnectTo(" + QorOMRecorder::Label(background) + ", " + QorOMRecorder::Label(child) + ")";
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), Strings{connect});
  // Anything else goes to the base.
  EXPECT_EQ(visu->ModifyRep(QorModify(self)), 0);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(BackgroundRepTest, AFailedTwoDClippingUpdateLeavesTheMiniBoxAndThreeDClippingInvalidatesIt) {
  doubles.Refuse("PCCMemVYNViewInstance", QorIWxnClipping::ClassId());
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorBaseUnknown* self = background->GetImpl();
  EXPECT_EQ(visu->ModifyRep(QorWxnModifyClipping(self, QorWxnModifyClipping::Kind0)), 1);
  EXPECT_EQ(Bg()->GetComputationRep()->GetInvalidationCount(), 0);
  EXPECT_EQ(visu->ModifyRep(QorZebModify3DClipping(self, self, QorZebModify3DClipping::Modified7, 0, 0, 0)), 1);
  EXPECT_EQ(Bg()->GetComputationRep()->GetInvalidationCount(), 1);
}

TEST_F(BackgroundRepTest, ActivationRegistersEveryListenerOnceAndALostPositionComingBackRegistersNothingMore) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  QorBaseUnknown_var feature = context->GetCoreViewFeature();
  QorIVynView3DPositionPrivate_var position(feature);
  QorIZeb3DClipping_var clipping3D(placed);
  ASSERT_TRUE(position && clipping3D);
  ASSERT_TRUE(visu->GiveRep());
  const auto expectOnce = [&](const char* iWhen) {
    SCOPED_TRACE(iWhen);
    QorOMRecorder::Clear();
    EXPECT_EQ(TellPositionObservers(), 1);
    EXPECT_EQ(Dispatched("QorZebModifyMatrix"), 1);
    position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, 1)));
    EXPECT_EQ(Dispatched("QorZebModifyMatrix3D"), 1);
    clipping3D->SetActivation(clipping3D->GetActivation() ? 0 : 1);
    EXPECT_EQ(Dispatched("QorZebModify3DClipping"), 1);
    EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(feature).Size(), 1);
    EXPECT_EQ(ViewFilterRegistrations(), 1);
    EXPECT_EQ(filter->listenerBalance, 1);
  };
  expectOnce("activated");
  // The plane context's listener: its hide/show mode hides the background.
  QorIVynViewAssocPlane3DBackgroundContext_var plane(placed);
  ASSERT_TRUE(plane);
  plane->SetHideShowMode(1);
  EXPECT_FALSE(Bg()->IsShown());
  EXPECT_FALSE(visu->GetRep()->IsShown());
  plane->SetHideShowMode(0);
  EXPECT_TRUE(Bg()->IsShown());

  QorIVynView3DPositionListener_var positionListener(background);
  positionListener->On3DPositionDisconnected();
  EXPECT_FALSE(Bg()->GetRootBag());
  positionListener->On3DPositionReconnected();
  EXPECT_TRUE(Bg()->GetRootOccurrence());
  expectOnce("reconnected");

  QorBaseUnknown_var instance = placed;
  QorBaseUnknown_var gone = background;  // held to read its dispatches
  Close();
  EXPECT_EQ(TellPositionObservers(), -1);
  placed = instance;
  background = gone;
  EXPECT_EQ(TellPositionObservers(), 0);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(feature).Size(), 0);
  EXPECT_EQ(ViewFilterRegistrations(), 0);
  EXPECT_EQ(filter->listenerBalance, 0);
}

TEST_F(BackgroundRepTest, ARebuildConnectsNothingTwice) {
  QorBaseUnknown_var geometry = doc->supplementalGeometryInstance;
  g_geometry = geometry;
  doubles.Add<QorIVynViewsContainer, BgRepViews>("PCCMemVYNView");
  doubles.Add<QorIZebVersion, BgRepVersion>("PCCMemVYNView");
  doubles.Add<QorIVynSupplementalGeometriesContainer, BgRepGeometries>("PCCMemVYNViewInstance");
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  QorOMRecorder::Clear();
  for (int build = 0; build < 2; ++build) {
    ASSERT_TRUE(visu->GiveRep());
    EXPECT_EQ(Bg()->GetSupplementalGeometryBag()->GetChildCount(), 1);
    visu->UnreferenceRep();
  }
  const std::string connect =
      "ConnectTo(" + QorOMRecorder::Label(background) + ", " + QorOMRecorder::Label(geometry) + ")";
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), Strings{connect});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  g_geometry = nullptr;
}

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
  QorRepPath highlight;
  EXPECT_EQ(visu->BuildHighlightLook(path, highlight), S_OK);
  EXPECT_EQ(highlight.GetLeaf(), repPath.GetLeaf());

  QorPickPath pick;
  for (int i = 1; i <= repPath.GetSize(); ++i) pick.AddRep(repPath.GetRep(i));
  struct Case {
    int mode;
    HRESULT result;
  };
  for (const Case& c : {Case{0, E_FAIL}, Case{2, E_FAIL}, Case{4, E_FAIL}, Case{3, S_OK}, Case{1, S_OK}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(QorIWxnBckgndVisuSet_var(placed)->SetBackgroundDisplayMode(c.mode), S_OK);
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pick, decoded), c.result);
    EXPECT_EQ(decoded.GetSize(), c.result == S_OK ? 1 : 0);
    if (decoded.GetSize() == 1) EXPECT_TRUE(decoded.GetElement(1)->IsEqual(Bg()->GetRootOccurrence()));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(BackgroundRepTest, APickOnACaptureInstanceBackgroundIsDecodedFromTheLayout) {
  Open(doc->capture, doc->captureOnSheet);
  ASSERT_TRUE(visu->GiveRep());
  ClearTraces();
  Qor3DBagRep* sheetRep = Qor3DBagRep::CreateRep();
  QorRepIdentificators::Set(sheetRep, doc->sheetInstance1);
  Qor3DPolylineRep* stray = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
  const auto pickOf = [&](std::vector<QorRep*> iReps) {
    QorPickPath pick;
    for (QorRep* rep : iReps) pick.AddRep(rep);
    return pick;
  };
  QorRep* product = Bg()->GetContentBag()->GetChild(1);
  const std::vector<QorRep*> above = {sheetRep, Bg()->GetRootBag(), Bg()->GetPlacementBag(), Bg()->GetComputationRep(),
                                      Bg()->GetContentBag()};
  {
    SCOPED_TRACE("through the product");
    std::vector<QorRep*> reps = above;
    reps.push_back(product);
    QorPathElement decoded;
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
    std::unique_ptr<QorPathElement> owned(viewPath);
    EXPECT_TRUE(owned->GetElement(1)->IsEqual(doc->layout));
    EXPECT_TRUE(owned->GetElement(owned->GetSize())->IsEqual(doc->captureOnSheet));
  }
  {
    SCOPED_TRACE("through nothing of interest");
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pickOf({sheetRep, Bg()->GetRootBag(), Bg()->GetPlacementBag()}), decoded), S_OK);
    ASSERT_EQ(decoded.GetSize(), 3);
    EXPECT_TRUE(decoded.GetElement(1)->IsEqual(doc->layout));
    EXPECT_TRUE(decoded.GetElement(2)->IsEqual(doc->sheetInstance1));
    EXPECT_TRUE(decoded.GetElement(3)->IsEqual(doc->captureOnSheet));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  {
    SCOPED_TRACE("a rep without model identificator, above everything");
    std::vector<QorRep*> reps = {stray};
    reps.insert(reps.end(), above.begin(), above.end());
    reps.push_back(product);
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pickOf(reps), decoded), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  }
  sheetRep->Release();
  stray->Release();
}

TEST_F(BackgroundRepTest, TheVisualFilterGoesToTheProductOrToTheSupportPlaneFilterOfItsFlag) {
  QorBaseUnknown_var part = doc->Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var onPlane = doc->Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var plane = doc->Session().CreateReference("PCCMemNMVReference");
  const auto link = [](std::vector<QorBaseUnknown*> iPath) {
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    return QorWxnFilterLinks::CreateASMLinkFromPath(nullptr, &path);
  };
  filter->listed = {link({product, part}), link({doc->mbdView, plane, onPlane})};
  filter->others = filter->listed;
  const auto L = [](const QorBaseUnknown_var& iObject) { return QorOMRecorder::Label(iObject); };
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  const std::string productPath =
      "annotation mode 1: [root occurrence of " + L(product) + ", " + L(part) + "] {1 0 1 0 0 -1 -1 -1 -1 -1 -1}";
  const std::string planePath =
      "[" + L(doc->mbdView) + ", " + L(plane) + ", " + L(onPlane) + "] {1 0 1 0 0 4 0 0 1 9 1}";
  struct Case {
    bool flag4;
    std::string second, third;
  };
  for (const Case& c : {Case{false, "annotation mode 1: " + planePath, "annotation mode 3:"},
                        Case{true, "annotation mode 1:", "annotation mode 3: " + planePath}}) {
    SCOPED_TRACE(c.flag4);
    g_flag4 = c.flag4;
    if (!visu->GetRep())
      ASSERT_TRUE(visu->GiveRep());
    else
      visu->ModifyRep(QorModifyFilterChanged(background->GetImpl(), QorIWxnVisuFilterAccess_var(accessHandle)));
    EXPECT_EQ(Bg()->GetAnnotationFilter(1)->Describe(), productPath);
    EXPECT_EQ(Bg()->GetAnnotationFilter(2)->Describe(), c.second);
    EXPECT_EQ(Bg()->GetAnnotationFilter(3)->Describe(), c.third);
  }
  // Without visual filter the three filters and the store go, and nothing new comes.
  ASSERT_EQ(QorIWxnViewVisuFilter_var(doc->view2)->SetVisuFilter(nullptr), S_OK);
  visu->ModifyRep(QorModifyFilterChanged(background->GetImpl(), QorIWxnVisuFilterAccess_var()));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Bg()->GetAnnotationFilter(i), nullptr) << i;
  EXPECT_EQ(QorWxnVisuHashObject::LiveStores(), 0);
  filter->listed.clear();
  filter->others.clear();
}

TEST_F(BackgroundRepTest, FilterCallbacksDispatchOnTheBackgroundAndAnAccessWithoutItsInterfaceIsLogged) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorIWxnViewVisuFilterListener_var viewListener(background);
  QorIWxnVisuFilterAccessListener_var accessListener(background);
  ASSERT_TRUE(viewListener && accessListener);
  ClearTraces();
  const int accessListeners = filter->listenerBalance;
  viewListener->OnVisuFilterAttached(nullptr, doc->view2);  // no filter access
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  EXPECT_EQ(filter->listenerBalance, accessListeners);
  ClearTraces();
  viewListener->OnVisuFilterAttached(nullptr, accessHandle);
  EXPECT_EQ(filter->listenerBalance, accessListeners + 1);
  viewListener->OnVisuFilterDetached(nullptr, accessHandle);
  EXPECT_EQ(filter->listenerBalance, accessListeners);
  viewListener->OnVisuFilterCleared(nullptr, nullptr);
  viewListener->OnVisuFilterModified(nullptr, accessHandle);
  accessListener->OnFilterObjectAdded(accessHandle, product);
  accessListener->OnFilterObjectRemoved(accessHandle, product);
  accessListener->OnFilterObjectPropertiesChanged(accessHandle, product, QorIWxnVisuFilterAccess::ProductFilter, 1);
  const std::string on = "DispatchNotification(" + QorOMRecorder::Label(background) + ", ";
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            (Strings{on + "QorModifyFilterChanged)", on + "QorModifyFilterChanged)", on + "QorModifyFilterChanged)",
                     on + "QorModifyFilterObjectAdded)", on + "QorModifyFilterObjectRemoved)",
                     on + "QorModifyFilterObjectPropertiesChanged)"}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(BackgroundRepTest, ANoteViewShowsNoProductOnlyItsSupplementalGeometry) {
  struct Case {
    const char* name;
    int viewType;
    bool product;
  };
  for (const Case& c : {Case{"a note view", 20, false}, Case{"another view type", 12, true}}) {
    SCOPED_TRACE(c.name);
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = c.viewType;
    Open(doc->capture, doc->captureOnSheet);
    ASSERT_TRUE(visu->GiveRep());
    EXPECT_TRUE(Bg()->IsBuilt());
    Qor3DBagRep* content = Bg()->GetContentBag();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetChildCount(), c.product ? 2 : 1);
    EXPECT_EQ(content->GetChild(content->GetChildCount()), Bg()->GetSupplementalGeometryBag());
    if (c.product) EXPECT_EQ(QorOMRecorder::Label(content->GetChild(1)).rfind("context rep of ", 0), 0u);
    EXPECT_EQ(Bg()->GetComputationRep()->GetChild(2), Bg()->GetSupportPlaneBag());
  }
}

TEST_F(BackgroundRepTest, APickedSupportPlaneNeedsExactlyOneRepresentationInstanceToFindItsMBDView) {
  const QorBaseUnknown_var mbdInstance = VynKit::PlaceViewRadians(doc->mbdView, doc->capture);
  QorIZebSupportPlaneManager_var planes(doc->mbdView);
  ASSERT_TRUE(planes);
  const QorBaseUnknown_var plane(planes->AddSupportPlane(nullptr)->GetImpl());
  const QorBaseUnknown_var representation = doc->Session().CreateRepReference("PCCMemVYNViewStream");
  QorFeatObject::Of(plane)->SetRepresentation(representation);
  Open(doc->capture, doc->captureOnSheet);
  ASSERT_TRUE(visu->GiveRep());
  Qor3DPolylineRep* planeRep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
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
    while (static_cast<int>(instances.size()) < c.instances)
      instances.push_back(
          doc->Session().CreateRepInstance("PCCMemVYNViewStreamInstance", representation, doc->mbdView));
    ClearTraces();
    QorPickPath pick;
    for (QorRep* rep : std::vector<QorRep*>{Bg()->GetRootBag(), Bg()->GetPlacementBag(), Bg()->GetComputationRep(),
                                            Bg()->GetSupportPlaneBag(), planeRep})
      pick.AddRep(rep);
    QorPathElement decoded;
    EXPECT_EQ(visu->DecodeGraphic(pick, decoded), c.answer);
    if (c.answer == E_FAIL) {
      // capture instance, then the instance of the MBD view that carries the plane
      ASSERT_GE(decoded.GetSize(), 2);
      EXPECT_TRUE(decoded.GetElement(1)->IsEqual(doc->captureOnSheet));
      EXPECT_TRUE(decoded.GetElement(2)->IsEqual(mbdInstance));
      EXPECT_TRUE(VynKit::CheckLineTexts().empty());
    } else {
      // The representation refuses to list more than its one instance, and the pick stops there.
      Strings files;
      for (const VynCheckLine& line : VynKit::ReadCheckLines())
        files.push_back(line.kind + " " + line.file.substr(line.file.rfind('/') + 1));
      EXPECT_EQ(files, (Strings{"BOOL IS FALSE QorVynExtIPLMNavRepReferenceAdapter.cpp",
                                "BOOL IS FALSE QorVynAssocPlaneBackgroundPicking.cpp"}));
    }
  }
  planeRep->Release();
}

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
