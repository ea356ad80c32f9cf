// The small services of views, view streams and view instances: the upgrade of a stored view, the
// holder of layer and filter definitions, the 2D extent of a placed view, the display a stream
// generates, the review stream of a view's representation and the graphic properties of instances.
#include "Qor2DRep.h"
#include "QorCoreContainerDocuments.h"
#include "QorCoreTestSwitches.h"
#include "QorDocument.h"
#include "QorI2DGeoVisu.h"
#include "QorIVisProperties.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkViewProvider.h"
#include "QorIZebUpgrade.h"
#include "QorIZebViewMakeUp.h"
#include "QorIZebVisu2DBE.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorRep.h"
#include "QorVisuTestSwitches.h"
#include "QorVynCoreTemplates.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebMemoryByteStream.h"
#include "interfaces/QorIVynBvkReviewStream.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"
#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"
#include "interfaces/QorIVynViewScaleStatus.h"
#include "visu2d/QorEVynViewVisProp.h"

#include "VynBvkDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VynKit;
using Strings = std::vector<std::string>;

// The library's BVK view provider of views and sheets, to which the creator below hands every view.
extern "C" QorBaseUnknown* CreateBOAQorIZebBvkViewProviderQorEVynViewZebBvkViewProvider(QorBaseUnknown*,
                                                                                        QorBaseUnknown*);

namespace {
/// The labels of the views whose BVK view provider was asked for; reset before each test.
Strings& ProvidersAsked() {
  static Strings asked;
  return asked;
}
// Has the form of the library's creator, so it can be registered in its place. It notes the label
// and hands both arguments on unchanged; the provider a caller gets is therefore the library's
// own.
QorBaseUnknown* NotedBvkViewProvider(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  ProvidersAsked().push_back(QorOMRecorder::Label(iObject));
  return CreateBOAQorIZebBvkViewProviderQorEVynViewZebBvkViewProvider(iObject, iOuter);
}
}  // namespace

namespace {

// Fixture for the view services. It resets the global switches on both sides of a test, since they
// are not part of the session, and checks that no representation outlives the session.
class ViewServicesTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    ProvidersAsked().clear();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    // The baseline of the leak check. It is read only after the base set-up and the resets, and
    // compared once the session is torn down.
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    m_doubles.Clear();
    ProvidersAsked().clear();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    // A test may leave GetDocument set to fail always; without this reset the failure would carry
    // over into the next test.
    QorCoreContainerDocuments::GetDocument.Reset();
    VynSessionTest::TearDown();
    // Last on purpose: earlier, representations still held by the session would be counted as
    // leaks.
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }
  static int CoreStatus(QorBaseUnknown* iView) {
    // Starting from -1, a failed read shows up as neither of the statuses 0 and 1 that the tests
    // expect.
    int status = -1;
    QorIVynCoreView_var(iView)->GetScaleStatus(status);
    return status;
  }
  static void SetCoreStatus(QorBaseUnknown* iView, int iStatus) { QorIVynCoreView_var(iView)->SetScaleStatus(iStatus); }
  static QorIVynScaleStatusAccess_var FeatureStatus(QorBaseUnknown* iView) {
    // The status kept by the core view feature, which is separate from the one read by CoreStatus.
    // The upgrade test sets this one to true and then expects the view's own to become 1.
    return QorIVynScaleStatusAccess_var(QorCoreTestHooks::CoreViewFeatureOf(iView));
  }
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iReference) {
    // What comes back depends on the reference: the view stream for a view, the background view
    // representation for a sheet.
    return QorIVynCoreRefWithStream_var(iReference)->GetStreamRep();
  }
  static QorBaseUnknown* Sentinel() {
    // The address of a static byte is neither null nor an object of the program. It may be
    // compared but never called or released; tests preset an output with it to see that a failing
    // call did not write there.
    static char storage;
    return reinterpret_cast<QorBaseUnknown*>(&storage);
  }
  static HRESULT DefinitionOf(QorBaseUnknown* iObject, QorBaseUnknown*& ioDefinition) {
    QorIVynLayersAndFiltersDefinitionAccess_var access(iObject);
    // A separate code for an object that does not answer the interface, so that it is not mistaken
    // for the E_UNEXPECTED of an access that was found and then failed.
    if (!access) return E_NOINTERFACE;
    return access->GetLayersAndFiltersDefinition(ioDefinition);
  }
  /// The document of the feature container of a reference's core view feature, looked up directly.
  static QorBaseUnknown* ContainerDocumentOf(QorBaseUnknown* iReference) {
    // Goes from the feature container straight to the document without using the access interface,
    // which gives the tests an expected value found another way. The plain pointer is only for
    // comparing.
    return QorCoreContainerDocuments::DocumentOf(QorCoreTestHooks::FeatContainerOf(iReference)).Get();
  }
  long m_liveReps = 0;
  Doubles m_doubles;
};

// The null entry stands for a plain view. Captures are left out because they answer another
// upgrade, which the test checks on its own.
const char* const kUpgradedKinds[] = {nullptr,          "SequenceDiagram",   "UseCaseDiagram",  "StateMachineDiagram",
                                      "ContextDiagram", "AllocationDiagram", "ActivityDiagram", "LocationPlanView"};

// ---- upgrade ---------------------------------------------------------------------------------------

TEST_F(ViewServicesTest, UpgradingAViewDecidesItsScaleStatusOnceWhateverTheVersion) {
  for (const char* kind : kUpgradedKinds) {
    SCOPED_TRACE(kind ? kind : "view");
    QorBaseUnknown_var view = NewView(kind);
    QorIZebUpgrade_var upgrade(view);
    ASSERT_TRUE(upgrade);
    EXPECT_STREQ(upgrade->IsA(), "QorEVynViewZebUpgrade");
    // With 0 the view counts as undecided, which is the state in which an upgrade has something to
    // store.
    SetCoreStatus(view, 0);
    ASSERT_EQ(FeatureStatus(view)->SetScaleStatus(true), S_OK);
    // Undecided: the status is computed and stored; then decided: nothing changes.
    HRESULT expected = S_OK;
    // Version 99 comes first, returns S_OK and moves the status from 0 to 1. Versions 0 and -7
    // then return S_FALSE and leave it at 1, so the outcome depends on the stored status and not
    // on the number passed.
    for (int version : {99, 0, -7}) {
      SCOPED_TRACE(version);
      EXPECT_EQ(upgrade->Upgrade(version), expected);
      EXPECT_EQ(CoreStatus(view), 1);
      expected = S_FALSE;
    }
  }
  EXPECT_TRUE(CheckLineTexts().empty());
  // A capture keeps its own upgrade.
  EXPECT_STRNE(QorIZebUpgrade_var(NewView("VYNCapture"))->IsA(), "QorEVynViewZebUpgrade");
}

TEST_F(ViewServicesTest, AViewWithoutScaleStatusCannotBeUpgraded) {
  QorBaseUnknown_var view = NewView();
  // The view must be undecided, or the upgrade would have nothing to compute and the refused
  // interface would not matter.
  SetCoreStatus(view, 0);
  auto refusal = Refusal("PCCMemVYNView", IID_QorIVynViewScaleStatus);
  QorOMLog::Clear();
  EXPECT_EQ(QorIZebUpgrade_var(view)->Upgrade(1), E_UNEXPECTED);
  EXPECT_EQ(CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
  // After the failure the status is still 0, so the view stays undecided and a later upgrade can
  // try again.
  EXPECT_EQ(CoreStatus(view), 0);
}

// ---- layers and filters -------------------------------------------------------------------------------

TEST_F(ViewServicesTest, EveryKindOfViewAnswersTheDocumentOfItsViewFeaturesContainerAndItsInstancesTheSame) {
  QorBaseUnknown_var sheet = NewSheet();
  const char* const kinds[] = {nullptr,          "SequenceDiagram",   "UseCaseDiagram",  "StateMachineDiagram",
                               "ContextDiagram", "AllocationDiagram", "ActivityDiagram", "LocationPlanView",
                               "VYNCapture"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind ? kind : "view");
    QorBaseUnknown_var view = NewView(kind);
    QorIVynLayersAndFiltersDefinitionAccess_var access(view);
    ASSERT_TRUE(access);
    EXPECT_STREQ(access->IsA(), "QorEVynViewVynLayersAndFiltersDefinitionAccess");
    QorBaseUnknown* definition = nullptr;
    ASSERT_EQ(access->GetLayersAndFiltersDefinition(definition), S_OK);
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->IsAKindOf(QorDocument::ClassName()));
    // Pointer identity is meant: the view must hand out the container's document itself, not an
    // equal one. The instance is held to the same below.
    EXPECT_EQ(definition, ContainerDocumentOf(view));

    QorBaseUnknown_var instance = NewViewInstance(view, sheet);
    QorIVynLayersAndFiltersDefinitionAccess_var instanceAccess(instance);
    ASSERT_TRUE(instanceAccess);
    EXPECT_STREQ(instanceAccess->IsA(), "QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess");
    QorBaseUnknown* fromInstance = nullptr;
    ASSERT_EQ(instanceAccess->GetLayersAndFiltersDefinition(fromInstance), S_OK);
    EXPECT_EQ(fromInstance, definition);
  }
  // A sheet's background view representation and its instance answer the sheet's document.
  QorBaseUnknown_var background = StreamOf(sheet);
  QorBaseUnknown* fromSheet = nullptr;
  QorBaseUnknown* fromBackground = nullptr;
  QorBaseUnknown* fromBackgroundInstance = nullptr;
  ASSERT_EQ(DefinitionOf(sheet, fromSheet), S_OK);
  ASSERT_EQ(DefinitionOf(background, fromBackground), S_OK);
  // The third way in starts from the instance of the background representation and must end at the
  // same document as the sheet.
  ASSERT_EQ(DefinitionOf(QorIVynCoreViewStream_var(background)->GetViewStreamInstance(), fromBackgroundInstance), S_OK);
  EXPECT_EQ(fromBackground, fromSheet);
  EXPECT_EQ(fromBackgroundInstance, fromSheet);
  EXPECT_TRUE(CheckLineTexts().empty());
}

TEST_F(ViewServicesTest, AViewKeepsItsDocumentWeaklyAndItsInstanceAsksItAgainEachTime) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var instance = NewViewInstance(view, NewSheet());
  QorBaseUnknown* first = nullptr;
  // This first request has to come before the feature is removed, because it is the one that makes
  // the view find its document and keep it.
  ASSERT_EQ(DefinitionOf(view, first), S_OK);
  // Without its core view feature the view could not find the document again.
  QorBaseUnknown_var container = QorCoreTestHooks::FeatContainerOf(view);
  QorCoreTestHooks::RemoveCoreViewFeature(view);
  QorBaseUnknown* second = nullptr;
  ASSERT_EQ(DefinitionOf(view, second), S_OK);
  EXPECT_EQ(second, first);
  // The instance succeeds although the feature is gone, because it gets the answer from the view,
  // which still has its document.
  ASSERT_EQ(DefinitionOf(instance, second), S_OK);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(CheckLineTexts().empty());

  // Once the document is gone, the search runs again and fails on the missing feature.
  ASSERT_EQ(QorCoreContainerDocuments::DropDocument(container), S_OK);
  second = Sentinel();
  EXPECT_EQ(DefinitionOf(instance, second), E_UNEXPECTED);
  EXPECT_EQ(second, Sentinel());
}

TEST_F(ViewServicesTest, AViewOrInstanceWithoutItsLinksAnswersUnexpectedAndLeavesTheOutputAlone) {
  struct Case {
    const char* what;
    std::function<QorBaseUnknown_var()> object;  // the object asked, after its links were broken
    // The check lines expected from the failing call, complete and in order.
    Strings checks;
  } cases[] = {
      {"view without core view feature access",
       [this] {
         m_doubles.Refuse("PCCMemVYNView", IID_QorIVynCoreViewFeatAccess);
         return NewView();
       },
       {"ON POINTER |NULL handler", "BOOL IS FALSE|"}},
      {"view without document",
       [] {
         // The failure stays on until the loop resets it after the case, so it covers any number
         // of look-ups the request may make.
         QorCoreContainerDocuments::GetDocument.FailAlways();
         return NewView();
       },
       {"ON POINTER |NULL handler"}},
      {"instance without reference",
       [] {
         QorBaseUnknown_var instance = NewViewInstance(NewView(), NewSheet());
         // The instance stays alive but leads nowhere, so the failure has to come from the
         // instance's own step to its reference.
         QorPLMComponent::Of(instance)->SetReferenceLink(nullptr);
         return instance;
       },
       {"ON POINTER |NULL handler"}},
      {"capture instance whose reference gives no access",
       [] {
         QorBaseUnknown_var capture = NewView("VYNCapture");
         QorBaseUnknown_var instance = NewViewInstance(capture, NewSheet());
         // The link now points to a real object that does not answer the access interface. This
         // differs from the case before, where there is no reference at all, though both leave the
         // same check line.
         QorPLMComponent::Of(instance)->SetReferenceLink(QorCoreTestHooks::FeatContainerOf(capture));
         return instance;
       },
       {"ON POINTER |NULL handler"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var object = c.object();
    // Cleared after the object was built, so that lines from breaking its links are not counted as
    // lines of the request.
    QorOMLog::Clear();
    QorBaseUnknown* definition = Sentinel();
    EXPECT_EQ(DefinitionOf(object, definition), E_UNEXPECTED);
    EXPECT_EQ(definition, Sentinel());
    EXPECT_EQ(CheckLineTexts(), c.checks);
    // Both resets belong to the loop: a document switch or a refused interface left in place would
    // make the following cases fail for the wrong reason.
    QorCoreContainerDocuments::GetDocument.Reset();
    m_doubles.Clear();
  }
}

// ---- 2D extent of placed views -------------------------------------------------------------------------

TEST_F(ViewServicesTest, APlacedViewMeasuresTheBoxOfItsContentWhereItsMakeUpPutsIt) {
  QorBaseUnknown_var sheet = NewSheet();
  struct Row {
    // Boxes are given as lowest x, lowest y, highest x, highest y. At 90 degrees and scale 2, the
    // 20 by 10 content grows to 40 by 20 and turns to x from -20 to 0 and y from 0 to 40; the
    // shift by (10, 20) makes that -10 to 10 and 20 to 60. The scale and turn act about the origin
    // of the content, before the shift.
    double x, y, degrees, scale;
    std::vector<float> box;  // of the content 0 <= x <= 20, 0 <= y <= 10, placed
  } rows[] = {
      {10, 20, 0, 1, {10, 20, 30, 30}},
      {10, 20, 90, 2, {-10, 20, 10, 60}},
      {-5, 0, 180, 0.5, {-15, -5, -5, 0}},
  };
  // The cast gives the list one element type; a bare nullptr next to string literals would leave
  // it impossible to deduce.
  for (const char* kind : {static_cast<const char*>(nullptr), "VYNCapture", "LocationPlanView"}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind ? kind : "view") + " at " + std::to_string(row.degrees));
      QorBaseUnknown_var instance = PlaceViewDegrees(NewView(kind), sheet, row.x, row.y, row.degrees, row.scale);
      QorIZebVisu2DBE_var extent(instance);
      ASSERT_TRUE(extent);
      EXPECT_STREQ(extent->IsA(), "QorEVynViewInstZebVisu2DBE");
      QorI2DGeoVisu_var visu(instance);
      // The instance's representation must be a bag, since the test puts its content in as a child
      // and then measures through the extent interface.
      auto* bag = dynamic_cast<Qor2DBagRep*>(visu->GiveRep());
      ASSERT_NE(bag, nullptr);
      Qor2DPolylineRep* content = Qor2DPolylineRep::CreateRectangle(0, 0, 20, 10);
      bag->AddChild(content);
      // Gives up the creator's reference, so the bag alone keeps the rectangle. Without it the
      // leak check in TearDown would fail.
      content->Release();

      int hasBox = -1;
      float box[4] = {};
      ASSERT_EQ(extent->ComputeBoundingBox(hasBox, box[0], box[1], box[2], box[3]), S_OK);
      ASSERT_EQ(hasBox, 1);
      // The tolerance allows for rounding, as the turn and the scale are computed in floating
      // point.
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], row.box[static_cast<std::size_t>(i)], 1e-4) << i;
      // The instance keeps its representation.
      EXPECT_EQ(visu->GetRep(), bag);
    }
  }
  // Not every kind of view has an extent: an instance of a sequence diagram does not answer the
  // interface.
  EXPECT_FALSE(QorIZebVisu2DBE_var(NewViewInstance(NewView("SequenceDiagram"), sheet)));
}

TEST_F(ViewServicesTest, APlacedViewWithoutContentHasAnEmptyBox) {
  // A frame does not count in the box of what it frames.
  QorBaseUnknown_var instance = PlaceViewDegrees(NewView(), NewSheet(), 10, 20, 0, 1);
  ASSERT_EQ(QorIZebViewMakeUp_var(instance)->SetFrameVisibility(1), S_OK);
  int hasBox = -1;
  // Preset to ones so that the zeros checked below must have been written by the call. An empty
  // view is a success with hasBox 0, not an error.
  float box[4] = {1, 1, 1, 1};
  EXPECT_EQ(QorIZebVisu2DBE_var(instance)->ComputeBoundingBox(hasBox, box[0], box[1], box[2], box[3]), S_OK);
  EXPECT_EQ(hasBox, 0);
  EXPECT_EQ(std::vector<float>(box, box + 4), std::vector<float>(4, 0.0f));
}

TEST_F(ViewServicesTest, APlacedViewWithoutRepresentationHasNoBox) {
  QorBaseUnknown_var instance = PlaceViewDegrees(NewView(), NewSheet(), 10, 20, 0, 1);
  // Makes the next attachment fail, so that the instance gets no representation to measure. Unlike
  // the empty view, this returns E_FAIL, but the outputs are set to "no box" and zeros all the
  // same.
  QorVisuTestSwitches::AttachTo.FailNext();
  int hasBox = -1;
  float box[4] = {1, 1, 1, 1};
  EXPECT_EQ(QorIZebVisu2DBE_var(instance)->ComputeBoundingBox(hasBox, box[0], box[1], box[2], box[3]), E_FAIL);
  EXPECT_EQ(hasBox, 0);
  EXPECT_EQ(std::vector<float>(box, box + 4), std::vector<float>(4, 0.0f));
}

// ---- display to generate -------------------------------------------------------------------------------

TEST_F(ViewServicesTest, EveryRepresentationReferenceGeneratesABvkDisplay) {
  // All objects are created while the table is filled, before the first one is checked. They range
  // from view streams and templates to a shape and the stream of a layout, and must share one
  // implementation.
  struct Case {
    const char* what;
    QorBaseUnknown_var object;
  } cases[] = {
      {"view stream", StreamOf(NewView())},
      {"background view representation", StreamOf(NewSheet())},
      {"text template", QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate")},
      {"table template", QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate")},
      {"label template", QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate")},
      {"detail template", QorVynCoreTemplates::CreateTemplate("PCCMemVYNDetailTemplate")},
      {"3D shape", StreamOf(NewSupplementalGeometry())},
      {"plain stream", StreamOf(NewLayout())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorIVynStreamAuthoringVisuToGenerate_var visu(c.object);
    ASSERT_TRUE(visu);
    EXPECT_STREQ(visu->IsA(), "QorEVynViewRepRefStreamAuthoringVisuToGenerate");
    EXPECT_EQ(visu->GetVisuToGenerate(), QorUnicodeString("BVK"));
  }
}

// ---- review stream of view streams ----------------------------------------------------------------------

// A view's BVK export, as a user's view has it: the print visualisations of its core view feature
// and the three object managers of the platform, which put their names into the BVK view.
class ViewStreamReviewTest : public ViewServicesTest {
 protected:
  void SetUp() override {
    ViewServicesTest::SetUp();
    VynKit::AddBvkVisus(m_doubles, "QorVynCoreViewFeature");
    for (VynBvkManager m : {VynBvkManager::Routes, VynBvkManager::Symbols, VynBvkManager::Annotations})
      m_managers.AnswerOn(m, "QorVynCoreViewFeature");
    // The noting creator is registered for views and for sheets, because the stream of either one
    // ends up asking its reference for the provider.
    m_doubles.Add("PCCMemVYNView", IID_QorIZebBvkViewProvider, &NotedBvkViewProvider);
    m_doubles.Add("PCCMemVYNSheet", IID_QorIZebBvkViewProvider, &NotedBvkViewProvider);
  }
  void TearDown() override {
    // The managers were added after the base set-up, so they go before the base tear-down clears
    // the doubles and the session.
    m_managers.Clear();
    ViewServicesTest::TearDown();
  }
  // The buffer is read whatever the result, so that text written before a failure would show in
  // oWritten. With iNullOutput the buffer is created but not passed on, and so stays empty.
  static HRESULT Stream(QorBaseUnknown* iObject, std::string& oWritten, bool iNullOutput = false) {
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    HRESULT hr = QorIVynBvkReviewStream_var(iObject)->StreamForReview(iNullOutput ? nullptr : output.Get());
    oWritten = QorZebMemoryByteStream::Of(output)->Contents();
    return hr;
  }
  /// The check lines of the review stream itself.
  static Strings ReviewLines() {
    // Filtering by source file leaves out the lines that called code writes for the same failure,
    // so the expected lists name only the stream's own checks.
    Strings lines;
    for (const VynCheckLine& line : ReadCheckLines())
      if (line.file.find("QorEVynViewStreamBvkReviewStream.cpp") != std::string::npos)
        lines.push_back(line.KindAndText());
    return lines;
  }

  VynBvkManagers m_managers;
};

TEST_F(ViewStreamReviewTest, AViewsRepresentationWritesTheBvkViewItsViewMakesOfIt) {
  for (QorBaseUnknown_var reference : {NewView(), NewSheet()}) {
    QorBaseUnknown_var stream = StreamOf(reference);
    SCOPED_TRACE(QorOMRecorder::Label(stream));
    QorIVynBvkReviewStream_var review(stream);
    ASSERT_TRUE(review);
    EXPECT_STREQ(review->IsA(), "QorEVynViewStreamBvkReviewStream");
    // Both records would otherwise still hold the first round's entries when the sheet is tried,
    // and the exact comparisons below would fail.
    ProvidersAsked().clear();
    m_managers.script.askedOn.clear();
    std::string written;
    ASSERT_EQ(Stream(stream, written), S_OK);
    // Exactly one request, made on the view or sheet and not on the stream that was called.
    EXPECT_EQ(ProvidersAsked(), Strings{QorOMRecorder::Label(reference)});
    // The BVK view of the reference's core view feature, filled by the managers asked of it.
    const std::string feature = QorOMRecorder::Label(QorCoreTestHooks::CoreViewFeatureOf(reference));
    // The same feature three times, once for each manager registered in SetUp.
    EXPECT_EQ(m_managers.script.askedOn, (Strings{feature, feature, feature}));
    EXPECT_EQ(written.rfind("{\"bvk\":\"View\"", 0), 0u) << written;
    // The names appear in the order in which the managers are listed in SetUp: routes, symbols,
    // annotations.
    EXPECT_NE(written.find("\"contents\":[\"routes\",\"symbols\",\"annotations\"]"), std::string::npos) << written;
    EXPECT_NE(written.find("\"rep\":true"), std::string::npos) << written;
  }
  EXPECT_TRUE(CheckLineTexts().empty()) << ::testing::PrintToString(CheckLineTexts());
}

TEST_F(ViewStreamReviewTest, ARepresentationThatCannotBeReviewedWritesNothing) {
  struct Case {
    const char* what;
    // Breaks one thing on the finished stream. Doubles it needs go into the set passed in, which
    // belongs to that case alone.
    std::function<void(QorBaseUnknown* stream, VynKit::Doubles& doubles)> setup;
    bool nullOutput;
    // Tells how far the call got. It is false when the output or the way from the stream to its
    // view is broken, and true when the view's provider was reached and the BVK view or its
    // writing failed.
    bool providerAsked;
    Strings checks;
  } cases[] = {
      {"null output", [](QorBaseUnknown*, VynKit::Doubles&) {}, true, false, {"ON POINTER |"}},
      {"no PLM reference",
       [](QorBaseUnknown* s, VynKit::Doubles&) { Withhold(s, IID_QorIVynPLMReference); },
       false,
       false,
       {"ON POINTER |NULL handler"}},
      {"instantiated twice",
       [](QorBaseUnknown* s, VynKit::Doubles&) {
         // The stream already has the instance its view made, so this gives it two, and there is
         // no longer a single view to ask.
         QorPLMSession::Current()->CreateRepInstance("PCCMemVYNViewStreamInstance", s, nullptr);
       },
       false,
       false,
       {"BOOL IS FALSE|"}},
      {"instance without father",
       [](QorBaseUnknown* s, VynKit::Doubles&) {
         // The instance still exists but has no father, so the way stops one step short of the
         // view.
         QorPLMComponent::Of(QorIVynCoreViewStream_var(s)->GetViewStreamInstance())->SetFatherLink(nullptr);
       },
       false,
       false,
       {"ON POINTER |NULL handler"}},
      {"instance under an object without BVK view",
       [](QorBaseUnknown* s, VynKit::Doubles&) {
         QorBaseUnknown_var foreign = QorPLMSession::Current()->CreateForeign("ViewServicesForeign");
         // Here a father is found but offers no BVK view provider. It leaves the same check line
         // as a missing father, and the noted provider must not have been asked.
         QorPLMComponent::Of(QorIVynCoreViewStream_var(s)->GetViewStreamInstance())->SetFatherLink(foreign);
       },
       false,
       false,
       {"ON POINTER |NULL handler"}},
      {"no BVK view",
       [](QorBaseUnknown*, VynKit::Doubles&) { QorZebBvkTestSwitches::CreateVynBvkView.FailNext(); },
       false,
       true,
       {"ON POINTER |NULL handler"}},
      {"BVK view that cannot stream",
       [](QorBaseUnknown*, VynKit::Doubles& doubles) { doubles.Refuse("QorZebBvkView", IID_QorIZebBvkStream); },
       false,
       true,
       {"ON POINTER |NULL handler"}},
      {"failed write",
       [](QorBaseUnknown*, VynKit::Doubles&) { QorZebBvkTestSwitches::StreamInto.FailNext(); },
       false,
       true,
       {"BOOL IS FALSE|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var view = NewView();
    QorBaseUnknown_var stream = StreamOf(view);
    // Building the view may ask for providers too; clearing afterwards leaves only requests made
    // for this case.
    ProvidersAsked().clear();
    VynKit::Doubles caseDoubles;
    c.setup(stream, caseDoubles);
    QorOMLog::Clear();
    std::string written;
    EXPECT_EQ(Stream(stream, written, c.nullOutput), E_UNEXPECTED);
    EXPECT_TRUE(written.empty()) << written;
    EXPECT_EQ(!ProvidersAsked().empty(), c.providerAsked);
    // The comparison uses the stream's own lines, while the message prints every line, to show
    // where a failure began.
    EXPECT_EQ(ReviewLines(), c.checks) << ::testing::PrintToString(CheckLineTexts());
    // A switch set to fail the next call stays armed if the call is never made, and would then hit
    // the following case.
    QorZebBvkTestSwitches::ResetAll();
  }
}

// ---- graphic properties of view instances ---------------------------------------------------------------

TEST_F(ViewServicesTest, AViewInstanceKeepsItsOwnGraphicPropertiesThroughEveryNewTie) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewViewInstance(NewView(), sheet);
  QorBaseUnknown_var other = NewViewInstance(NewView(), sheet);
  QorIVisProperties_var first(instance);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->IsA(), "TIEQorIVisPropertiesQorEVynViewVisProp");
  EXPECT_EQ(QorEVynViewVisProp::MetaObject()->GetBase(), nullptr) << "made without a base meta object";
  // The second tie is asked for while the first is still held, so the two pointers can be compared
  // and both used on the same instance.
  QorIVisProperties_var second(instance);
  EXPECT_NE(first.Get(), second.Get()) << "a new tie for each request";

  // Read before any colour is set, as the value that the other instance is compared with at the
  // end.
  QorVisPropertiesValues standard;
  ASSERT_EQ(first->GetStandardProperties(standard, QorVisPropertyColor, 0), S_OK);
  QorVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  ASSERT_EQ(first->SetProperties(red, QorVisPropertyColor, 0), S_OK);
  QorVisPropertiesValues read;
  // Set through the first tie and read through the second: the colour has to be kept with the
  // instance, as a tie that kept its own values would still give the standard one.
  ASSERT_EQ(second->GetProperties(read, QorVisPropertyColor, 0), S_OK);
  unsigned int r = 0, g = 0, b = 0;
  ASSERT_EQ(read.GetColor(r, g, b), 1);
  EXPECT_EQ(std::vector<unsigned int>({r, g, b}), std::vector<unsigned int>({255, 0, 0}));
  // Another instance keeps the standard colour.
  QorVisPropertiesValues otherRead;
  // The other instance lies on the same sheet and was never changed, so a red here would mean that
  // the values are shared between instances.
  ASSERT_EQ(QorIVisProperties_var(other)->GetProperties(otherRead, QorVisPropertyColor, 0), S_OK);
  EXPECT_EQ(otherRead, standard);
  QorBaseUnknown_var owner;
  ASSERT_EQ(first->GetPropertyOwner(owner), S_OK);
  // Both sides are reduced to their implementation object, so the check is on the object itself
  // and not on which of its interfaces a handle points to.
  EXPECT_EQ(owner->GetImpl(), instance->GetImpl());
}

}  // namespace
