// The BVK view of views and captures: the print representation of the core view feature seen
// through a 2D viewpoint, a capture's section and clipping, the object managers, and the life of
// the viewpoint over failed and successful exports.
#include "Qor2DRep.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorExtIVisu.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebBvkRoutesManager.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebPosition3D.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorOMRecorder.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebBvkTestSwitches.h"
#include "interfaces/QorIVyn3DVisu.h"
#include "visu2d/QorEVynViewZebBvkViewProvider.h"

#include "VynBvkDoubles.h"
#include "VynCaptureDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {
/// What the doubles did and answer; reset before each test.
struct BvkWorld {
  QorMathPlane* sectionPlane = nullptr;  // handed out (and then owned by the caller) once
  bool productDisplay = true;
  // Read by the scripts when an export runs, not when the doubles are installed, so a test may set
  // these two afterwards; left empty, they mean no clipping and no section object.
  QorBaseUnknown_WR clipping;
  QorBaseUnknown_WR section3D;
};
// A function-local static is built at first use and shared by all callers, which lets the scripts'
// lambdas reach it without capturing anything.
BvkWorld& World() {
  static BvkWorld world;
  return world;
}
// Views and captures have different core features, so the visualisation and manager doubles are
// installed on both types.
const char* const kFeatureTypes[] = {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature"};
}  // namespace

// The 3D visualisation of a clipping's or a section's 3D object: a 2D bag labelled after its object.
class ViewBvk3DObjectVisuDouble : public QorExtIVisu {
  QOR_DECLARE_CLASS(ViewBvk3DObjectVisuDouble)
 public:
  // The label carries the source object's label, so an object labelled Clip3D yields RepOfClip3D
  // and a test can tell whose representation reached the export. A bag that cannot be made is
  // passed on as null.
  QorRep* BuildRep() override {
    Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
    if (bag) QorOMRecorder::SetLabel(bag, "RepOf" + QorOMRecorder::Label(GetImpl()));
    return bag;
  }
};
// The extension is declared on a type that no test here creates; tests attach it to
// ViewBvk3DObject through AddTie, so it acts only while their doubles are installed.
QOR_IMPLEMENT_CLASS(ViewBvk3DObjectVisuDouble, TypeOfClass_DataExtension, QorExtIVisu, "ViewBvkDoubleNone")
QOR_OM_DEFINE_TIE(QorIVyn3DVisu, ViewBvk3DObjectVisuDouble, TypeOfClass_LinkedTie)

namespace {
/// The steps of the library's provider, reached for the tests (never made).
struct ProviderSteps : QorEVynViewZebBvkViewProvider {
  // No object of this type ever exists: it serves only as the derived class through which C++
  // allows the address of a protected base member to be taken.
  ProviderSteps() = delete;
  using Provider = QorEVynViewZebBvkViewProvider;
  // Since the member is found in the base, the expression has the type of a pointer to a base
  // member and can be applied to a provider that is not a ProviderSteps. A virtual step still
  // dispatches to the real provider.
  static QorRep* Build(Provider* iProvider) { return (iProvider->*&ProviderSteps::BuildBvkViewRep)(); }
  static HRESULT Fill(Provider* iProvider) { return (iProvider->*&ProviderSteps::FillBvkView)(); }
  static HRESULT Release(Provider* iProvider) { return (iProvider->*&ProviderSteps::ReleaseBvkViewRep)(); }
  // Sets the two members the steps work from; it has to run before Build and Fill, which do not go
  // through CreateZebBvkView here.
  static void Prepare(Provider* iProvider, QorBaseUnknown* iCoreFeature, const QorIZebBvkView_var& iView) {
    iProvider->*& ProviderSteps::m_coreFeature = iCoreFeature;
    iProvider->*& ProviderSteps::m_bvkView = iView;
  }
};

/// The three steps of a view's own BVK provider, run one by one as its export runs them.
class ViewBvkSteps {
 public:
  // The cast is not checked at run time, so call IsReal before any step. The handler is gone when
  // the constructor ends and a raw pointer remains, so the view must outlive this object.
  explicit ViewBvkSteps(QorBaseUnknown* iView)
      : m_provider(static_cast<QorEVynViewZebBvkViewProvider*>(QorIZebBvkViewProvider_var(iView).Get())) {}
  // Compares the exact class name, so a null provider and one of another class are both turned
  // down.
  bool IsReal() const { return m_provider && std::string(m_provider->IsA()) == "QorEVynViewZebBvkViewProvider"; }
  QorRep* DoBuild() { return ProviderSteps::Build(m_provider); }
  HRESULT DoFill() { return ProviderSteps::Fill(m_provider); }
  HRESULT DoRelease() { return ProviderSteps::Release(m_provider); }
  /// What the export sets before its steps: the core view feature and the BVK view.
  void Prepare(QorBaseUnknown* iCoreFeature, const QorIZebBvkView_var& iView) {
    ProviderSteps::Prepare(m_provider, iCoreFeature, iView);
  }
  const Qor2DViewpoint* GetViewpoint() const { return m_provider->GetViewpoint(); }

 private:
  QorEVynViewZebBvkViewProvider* m_provider;  // held by the view
};
}  // namespace

namespace {

// Fixture for the export tests: it resets the world and the library switches around each test,
// installs doubles on request and checks that no representation outlives the test.
class ViewBvkTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    World() = BvkWorld();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    // The baseline is taken after the session is set up, so representations alive by then are not
    // counted as leaks.
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    // Frees a plane that no export took; once handed out the pointer is null and the delete does
    // nothing.
    delete World().sectionPlane;
    World() = BvkWorld();
    ClearDoubles();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    VynSessionTest::TearDown();
    // Compared last, after the world, the doubles and the session have been let go, since any of
    // these may still hold a representation until then.
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }

  /// The visualisations and the three required managers of core view features; the managers'
  /// own results are failures, which the export does not look at.
  void WithVisusAndManagers() {
    // Both feature types get the same setup, so one call serves tests on views and on captures
    // alike.
    for (const char* type : kFeatureTypes) {
      VynKit::AddBvkVisus(m_doubles, type);
      for (VynBvkManager m : {VynBvkManager::Routes, VynBvkManager::Symbols, VynBvkManager::Annotations}) {
        m_managers.AnswerOn(m, type);
        // With failing managers a successful export proves that these three results are ignored;
        // the two optional managers are different, and their failure does fail the export.
        m_managers.script.Of(m).result = E_FAIL;
      }
    }
  }
  /// A capture that answers a clipping access and no section; its own 3D position unless told otherwise.
  void WithCaptureDoubles(bool iPosition = true) {
    // Emplacing destroys an earlier access double before the new one is installed, so the helper
    // can be called once per case. Without a clipping in the world the access answers null.
    m_clippingAccess.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    m_clippingAccess->script.clipping = [](QorBaseUnknown*) { return QorBaseUnknown_var(World().clipping.Get()); };
    // Refused on the capture, so the plane can then come only from a section.
    if (!iPosition) m_doubles.Refuse("PCCMemVYNCapture", IID_QorIZebPosition3D);
  }
  /// A new capture lifted to z = 5: its 3D position gives the plane (0, 0, 5) (1, 0, 0) (0, 1, 0).
  static QorBaseUnknown_var NewRaisedCapture() {
    // The matrix is set on the capture's core view feature, not on the capture itself. Translating
    // by (0, 0, 5) moves the origin and leaves the axes as they are, hence the plane with origin
    // (0, 0, 5).
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    QorIVynView3DPositionPrivate_var position(QorCoreTestHooks::CoreViewFeatureOf(capture));
    EXPECT_TRUE(position);
    if (position) EXPECT_EQ(position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, 5))), S_OK);
    return capture;
  }
  // Null stands both for a missing provider and for a failed export, so a test that expects null
  // should find the reason in the calls or check lines.
  QorIZebBvkView_var Export(QorBaseUnknown* iView) {
    QorIZebBvkViewProvider_var provider(iView);
    if (!provider) return QorIZebBvkView_var();
    return provider->CreateZebBvkView(QorIVynCoreRefWithStream_var(iView)->GetStreamRep());
  }
  // Needs a view whose provider is the library's own class, as the cast is unchecked.
  static const Qor2DViewpoint* ViewpointOf(QorBaseUnknown* iView) {
    return static_cast<QorEVynViewZebBvkViewProvider*>(QorIZebBvkViewProvider_var(iView).Get())->GetViewpoint();
  }
  static Strings ContentsOf(const QorIZebBvkView_var& iView) {
    QorZebBvkObject* object = QorZebBvkObject::Of(iView);
    return object ? object->Contents() : Strings{"no BVK object"};
  }
  /// The number of check lines of that kind, whatever their text.
  static int LinesOfKind(const std::string& iKind) {
    int count = 0;
    // The condition adds 1 or 0; a line that could not be parsed has no usable kind and counts 0.
    for (const VynCheckLine& line : VynKit::ReadCheckLines()) count += line.parsed && line.kind == iKind;
    return count;
  }

  /// Drops every double of the test.
  void ClearDoubles() {
    // Doubles are answered in order of installation, so a test that needs a refusal to win clears
    // everything here and installs the refusal first.
    m_doubles.Clear();
    m_managers.Clear();
    m_clippingAccess.reset();
  }

  VynKit::Doubles m_doubles;
  VynBvkManagers m_managers;
  std::optional<VynScriptedClippingAccess> m_clippingAccess;
  long m_liveReps = 0;
};

// The plain path from end to end: the print representation is exported, three managers fill the
// view in a fixed order, and the viewpoint is gone afterwards.
TEST_F(ViewBvkTest, APlainViewExportsItsPrintRepWithRoutesSymbolsAndAnnotations) {
  WithVisusAndManagers();
  QorBaseUnknown_var view = VynKit::NewView();
  QorIZebBvkViewProvider_var provider(view);
  ASSERT_TRUE(provider);
  EXPECT_STREQ(provider->IsA(), "QorEVynViewZebBvkViewProvider");
  QorIZebBvkView_var bvk = Export(view);
  ASSERT_TRUE(bvk);
  QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
  ASSERT_NE(object->GraphicRep(), nullptr);
  EXPECT_EQ(QorOMRecorder::Label(object->GraphicRep()), "PrintVisuRep");
  EXPECT_FALSE(object->HasOptions()) << "no capture data for a plain view";
  EXPECT_EQ(ContentsOf(bvk), (Strings{"routes", "symbols", "annotations"}))
      << "the managers' own results are not looked at";
  EXPECT_EQ(ViewpointOf(view), nullptr) << "released after the fill";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // A second export builds again.
  EXPECT_TRUE(Export(view));
  // A viewpoint left over from the first export would make this build refuse and log a line.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Runs the steps singly to see the viewpoint between them, which a whole export has already
// released when it returns.
TEST_F(ViewBvkTest, TheViewpointShowsTheBvkVisuThenThePrintAndTwoDVisusOnly) {
  WithVisusAndManagers();
  QorBaseUnknown_var view = VynKit::NewView();
  ViewBvkSteps steps(view);
  ASSERT_TRUE(steps.IsReal());
  ViewBvkSteps* probe = &steps;
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
  QorIZebBvkView_var bvk;
  QorZebBvkObjectsFactoryServices::CreateVynBvkView(bvk);
  // The steps take the feature and the BVK view from the provider's members, so these are set
  // before the first build.
  probe->Prepare(feature, bvk);

  QorRep* rep = probe->DoBuild();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(QorOMRecorder::Label(rep), "PrintVisuRep");
  ASSERT_NE(probe->GetViewpoint(), nullptr);
  ASSERT_EQ(probe->GetViewpoint()->GetRepCount(), 1);
  // Representations are numbered from 1, so index 1 is the only one when the count is 1. The
  // viewpoint shows the BVK representation although the build returned the print one.
  EXPECT_EQ(QorOMRecorder::Label(probe->GetViewpoint()->GetRep(1)), "BvkVisuRep") << "three identifiers, BVK first";
  EXPECT_EQ(probe->DoBuild(), nullptr) << "refused while a viewpoint is held";
  EXPECT_EQ(LinesOfKind("BOOL IS FALSE"), 1);

  // The fill detaches the first representation and attaches again with fewer identifiers; the
  // count stays at 1, so the print representation replaces the BVK one instead of joining it.
  EXPECT_EQ(probe->DoFill(), S_OK);
  ASSERT_EQ(probe->GetViewpoint()->GetRepCount(), 1);
  EXPECT_EQ(QorOMRecorder::Label(probe->GetViewpoint()->GetRep(1)), "PrintVisuRep") << "then two, without BVK";
  EXPECT_EQ(QorIZebBvkVisu_var(feature)->GetRep(), nullptr) << "the BVK visualisation forgot its rep";

  EXPECT_EQ(probe->DoRelease(), S_OK);
  EXPECT_EQ(probe->GetViewpoint(), nullptr);
  // Nothing held: the release logs the failed detachment and still succeeds.
  EXPECT_EQ(probe->DoRelease(), S_OK);
  // One line comes from the refused second build and one from the release with nothing held, which
  // makes 2; the proper release adds none.
  EXPECT_EQ(LinesOfKind("BOOL IS FALSE"), 2);
}

// These two managers are optional, as the plain export succeeds without them, but once they answer
// their result counts.
TEST_F(ViewBvkTest, PresentedAnnotationsAndFiltersFillWhenAnsweredAndTheirFailureFailsTheExport) {
  WithVisusAndManagers();
  for (const char* type : kFeatureTypes) m_managers.AnswerOn(VynBvkManager::WxnFilters, type);
  // Presented annotations are answered on the view itself, whereas the filters are answered on its
  // core feature.
  m_managers.AnswerOn(VynBvkManager::PresentedAnnotations, "PCCMemVYNView");
  QorBaseUnknown_var view = VynKit::NewView();
  QorIZebBvkView_var bvk = Export(view);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(ContentsOf(bvk), (Strings{"routes", "symbols", "annotations", "presented annotations", "filters"}));

  struct Case {
    const char* name;
    HRESULT presented, filters;
    Strings calls;
  };
  // The call lists show where the fill stops: a failure of the presented annotations keeps the
  // filters from being called, while the filters come last and so all five calls are recorded.
  for (const Case& c : {Case{"presented annotations fail", E_FAIL, S_OK,
                             Strings{"routes", "symbols", "annotations", "presented annotations"}},
                        Case{"filters fail", S_OK, E_FAIL,
                             Strings{"routes", "symbols", "annotations", "presented annotations", "filters"}}}) {
    SCOPED_TRACE(c.name);
    // The call list grows over exports, so it is emptied to hold only those of this case.
    m_managers.script.calls.clear();
    m_managers.script.presented.result = c.presented;
    m_managers.script.filters.result = c.filters;
    ClearTraces();
    EXPECT_FALSE(Export(view));
    EXPECT_EQ(m_managers.script.calls, c.calls);
    EXPECT_EQ(ViewpointOf(view), nullptr) << "a failed fill still lets the viewpoint go";
  }
  // Both results are restored, as the second case left the filters failing.
  m_managers.script.presented.result = S_OK;
  m_managers.script.filters.result = S_OK;
  EXPECT_TRUE(Export(view)) << "the next export is not refused";
}

// The same provider goes through all three failures in turn, so a viewpoint left by one case would
// make the next build return null.
TEST_F(ViewBvkTest, AFailedExportLetsTheNextOneSucceed) {
  // Every way the fill can fail leaves no viewpoint held, so the next export builds and fills.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    HRESULT result;
  };
  WithVisusAndManagers();
  QorBaseUnknown_var view = VynKit::NewView();
  ViewBvkSteps steps(view);
  ASSERT_TRUE(steps.IsReal());
  ViewBvkSteps* probe = &steps;
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
  for (const Case& c :
       {Case{"the detachment fails", [] { QorVisuTestSwitches::DetachFrom.FailNext(1); }, E_UNEXPECTED},
        Case{"the second attachment fails", [] { QorVisuTestSwitches::AttachTo.FailNext(1); }, E_FAIL},
        Case{"the manager is missing", [] { QorVisuTestSwitches::GetVisManager.FailNext(1); }, E_UNEXPECTED}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own BVK view, so the check for empty contents cannot be misled by an
    // earlier fill.
    QorIZebBvkView_var bvk;
    QorZebBvkObjectsFactoryServices::CreateVynBvkView(bvk);
    probe->Prepare(feature, bvk);
    ASSERT_NE(probe->DoBuild(), nullptr);
    // Armed between build and fill: the switch fails one call only, and if set earlier the build
    // could use it up.
    c.arrange();
    EXPECT_EQ(probe->DoFill(), c.result) << "a failed fill is reported";
    EXPECT_EQ(probe->GetViewpoint(), nullptr) << "and lets its viewpoint go";
    EXPECT_TRUE(ContentsOf(bvk).empty());
  }

  // Through the whole export: a missing routes manager fails it, then the next export succeeds.
  QorBaseUnknown_var other = VynKit::NewView();
  // The managers installed at the top would answer before a refusal added now, so they are dropped
  // first.
  ClearDoubles();
  {
    // The first double of a pair answers: the refusal stands before the managers.
    auto noRoutes = VynKit::Refusal("QorVynCoreViewFeature", IID_QorIZebBvkRoutesManager);
    WithVisusAndManagers();
    EXPECT_FALSE(Export(other));
    EXPECT_EQ(ViewpointOf(other), nullptr);
  }
  // The refusal has ended with its block; the doubles are cleared and installed again so that the
  // routes manager answers for the same view.
  ClearDoubles();
  WithVisusAndManagers();
  QorIZebBvkView_var bvk = Export(other);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(ContentsOf(bvk), (Strings{"routes", "symbols", "annotations"}));
}

// Follows a capture's own data into the BVK object: section plane, 3D representation of the
// clipping and clipping info are set before the three managers are called.
TEST_F(ViewBvkTest, ACaptureExportsItsTypeItsPlaneItsClippingAndIts3DRep) {
  WithVisusAndManagers();
  WithCaptureDoubles();
  m_doubles.AddTie<QorIVyn3DVisu, &CreateTIEQorIVyn3DVisuViewBvk3DObjectVisuDouble>("ViewBvk3DObject");
  QorBaseUnknown_var capture = NewRaisedCapture();
  QorBaseUnknown_var object3D = Session().CreateForeign("ViewBvk3DObject");
  QorOMRecorder::SetLabel(object3D, "Clip3D");
  // The 3D object is given its representation before the export, which then finds RepOfClip3D.
  QorIVyn3DVisu_var(object3D)->GiveRep();
  QorBaseUnknown_var clipping;
  VynCaptureClipping* clippingScript = VynCaptureClipping::New(clipping);
  // The values 4 and 7 differ from each other and from the side, so a mix-up of the arguments
  // would show in the expected clipping line.
  clippingScript->profileKind = 4;
  clippingScript->depthMode = 7;
  clippingScript->object3D = object3D;
  // The world is set before the exports; the local handler keeps the clipping alive through both
  // of them.
  World().clipping = clipping;

  struct Case {
    const char* name;
    int side;
    const char* clippingLine;
  };
  // The side is translated on the way out: side 1 gives a first number of 0 and side 2 gives 1,
  // while the other two numbers pass through unchanged.
  for (const Case& c :
       {Case{"keeps the inside", 1, "clipping 0 4 7"}, Case{"keeps the outside", 2, "clipping 1 4 7"}}) {
    SCOPED_TRACE(c.name);
    clippingScript->side = c.side;
    m_managers.script.calls.clear();
    QorIZebBvkView_var bvk = Export(capture);
    ASSERT_TRUE(bvk);
    QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
    EXPECT_EQ(object->FirstOption(), 2);
    // The second option has to be the view type the capture itself reports, so it is compared with
    // a live answer and not with a constant.
    EXPECT_EQ(object->SecondOption(), static_cast<int>(QorIVynCapture_var(capture)->GetViewType()));
    EXPECT_EQ(ContentsOf(bvk), (Strings{"section plane (0, 0, 5) (1, 0, 0) (0, 1, 0)", "clipping 3D rep RepOfClip3D",
                                        c.clippingLine, "routes", "symbols", "annotations"}));
    EXPECT_EQ(m_managers.script.calls, (Strings{"routes", "symbols", "annotations"}));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Two exports of one capture show the precedence: the section's plane wins when there is one, and
// the capture's own position is used when the section answers without a plane.
TEST_F(ViewBvkTest, ASectionPlaneIsTakenBeforeThe3DPosition) {
  WithVisusAndManagers();
  WithCaptureDoubles();
  // The capture's section gives the plane set in the world, once, and itself as profile element.
  VynScriptedCaptureSection section({"PCCMemVYNCapture"});
  section.script.answersGeometry = section.script.answersExtensions = false;
  section.script.sectionPlane = [](QorBaseUnknown* iCapture, QorMathPlane*& oPlane,
                                   QorListValQorBaseUnknown_var& oElements) {
    VynBvkManagers::Current()->calls.push_back("section plane asked");
    // Recorded in the managers' call list, so that one list shows the section being asked before
    // routes, symbols and annotations.
    oPlane = World().sectionPlane;
    // Ownership goes to the caller with the pointer. Clearing it keeps the teardown from deleting
    // the plane a second time and makes the next export receive S_OK with a null plane.
    World().sectionPlane = nullptr;
    oElements.Append(QorBaseUnknown_var(iCapture));
    return S_OK;
  };
  QorBaseUnknown_var capture = NewRaisedCapture();

  // A section that gives a plane: it is taken, not the capture's own 3D plane.
  World().sectionPlane = new QorMathPlane(QorMathPoint(1, 2, 3), QorMathVector(0, 1, 0), QorMathVector(0, 0, 1));
  QorIZebBvkView_var bvk = Export(capture);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(ContentsOf(bvk)[0], "section plane (1, 2, 3) (0, 1, 0) (0, 0, 1)");
  EXPECT_EQ(m_managers.script.calls, (Strings{"section plane asked", "routes", "symbols", "annotations"}));

  // A section without plane: the capture's 3D position gives it.
  m_managers.script.calls.clear();
  bvk = Export(capture);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(ContentsOf(bvk)[0], "section plane (0, 0, 5) (1, 0, 0) (0, 1, 0)");
  // The section is asked again on the second export, so its earlier answer is not reused.
  EXPECT_EQ(m_managers.script.calls, (Strings{"section plane asked", "routes", "symbols", "annotations"}));
}

// With no clipping in the world, the 3D representation comes from the section's profile object
// instead, and a switched-off product display is passed on to the BVK object.
TEST_F(ViewBvkTest, ACaptureWithoutClippingTakesItsSectionObjectAndShowsAHiddenProduct) {
  WithVisusAndManagers();
  WithCaptureDoubles();
  // The capture's section gives the world's 3D object as its profile, and no other feature.
  VynScriptedCaptureSectionPriv sectionFeatures({"PCCMemVYNCapture"});
  sectionFeatures.script.feature = [](int iPosition, QorBaseUnknown*, QorBaseUnknown_var& oFeature) {
    // Only position 19 yields the object; other positions also answer S_OK but leave the output as
    // it was, so success alone does not mean there is a feature.
    if (iPosition == 19) oFeature = World().section3D.Get();
    return S_OK;
  };
  m_doubles.AddTie<QorIVyn3DVisu, &CreateTIEQorIVyn3DVisuViewBvk3DObjectVisuDouble>("ViewBvk3DObject");
  QorBaseUnknown_var capture = NewRaisedCapture();
  QorBaseUnknown_var profile = Session().CreateForeign("ViewBvk3DObject");
  QorOMRecorder::SetLabel(profile, "Profile3D");
  QorIVyn3DVisu_var(profile)->GiveRep();
  World().section3D = profile;
  // The flag is set on the core feature, where the export reads it; it adds the entry between the
  // 3D representation and the routes.
  QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->productDisplay = false;

  QorIZebBvkView_var bvk = Export(capture);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(ContentsOf(bvk), (Strings{"section plane (0, 0, 5) (1, 0, 0) (0, 1, 0)", "clipping 3D rep RepOfProfile3D",
                                      "product display off", "routes", "symbols", "annotations"}))
      << "no clipping info without a clipping";
}

// A capture needs both a plane and a clipping access; lacking either, the export fails before any
// manager is called and still releases its viewpoint.
TEST_F(ViewBvkTest, ACaptureWithoutPlaneOrClippingAccessFillsNothing) {
  struct Case {
    const char* name;
    bool position;
    bool clippingAccess;
  };
  for (const Case& c :
       {Case{"neither section plane nor 3D position", false, true}, Case{"no clipping access", true, false}}) {
    SCOPED_TRACE(c.name);
    // Removes the refusal of the previous pass; otherwise the second case would still lack a 3D
    // position and fail for the wrong reason.
    ClearDoubles();
    // Has to precede WithCaptureDoubles, which installs an access on the same type: the first
    // double of a pair answers.
    if (!c.clippingAccess) m_doubles.Refuse("PCCMemVYNCapture", IID_QorIVynCaptureClippingAccess);
    WithVisusAndManagers();
    WithCaptureDoubles(c.position);
    // Only the case that keeps its 3D position needs a raised capture; in the other the position
    // is refused, so a plain one will do.
    QorBaseUnknown_var capture = c.position ? NewRaisedCapture() : VynKit::NewView("VYNCapture");
    m_managers.script.calls.clear();
    ClearTraces();
    EXPECT_FALSE(Export(capture)) << "the fill fails with E_UNEXPECTED";
    EXPECT_TRUE(m_managers.script.calls.empty()) << "routes, symbols and annotations are not filled";
    EXPECT_EQ(ViewpointOf(capture), nullptr);
    Strings lines = VynKit::CheckLineTexts();
    ASSERT_FALSE(lines.empty());
    // Only the first line is fixed, as it names the cause; the steps that follow the failure may
    // log more.
    EXPECT_EQ(lines.front(), "ON POINTER |NULL handler");
  }
}

}  // namespace
