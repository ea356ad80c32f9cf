// The document model's views: view instances, the view extensions and the core view feature, the
// capture's core interfaces and its view-type table, capture instances, supplemental geometry and
// the accessors of MBD views, over a document built by the core library's factories.
#include "frame/QorVynSettings.h"
#include "views/QorEVynSupplementalGeometry.h"
#include "views/QorMBDVYNView.h"
#include "views/VynCaptureProperties.h"

#include "PLMIReplaceReference.h"
#include "QorIContainer.h"
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVyn3DShape.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynApplicativeContAccess.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView.h"
#include "QorIVynView3DViewFrameComputation.h"
#include "QorIVynViewInstance.h"
#include "QorIZebPLMFeatAccess.h"
#include "interfaces/QorIVynBackgroundViewInstance.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorVynCoreFactories.h"
#include "QorZebVisuEventsToolbox.h"
#include "VynModelerDefinitions.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace VynKit;
using DocumentTest = VynSessionTest;

namespace {
// Looks the feature up anew on each call, so after a replacement it gives the new feature. HasCall
// tests the result for null; the tests that use it directly do so on objects that have a feature.
QorCoreFeature* FeatureOf(QorBaseUnknown* iObject) {
  return QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(iObject));
}
// Compares the whole text of a call, arguments included. An object without core view feature gives
// false, so a test expecting false should know that the feature exists and that the text is
// spelled as the feature records it.
bool HasCall(QorBaseUnknown* iObject, const std::string& iCall) {
  QorCoreFeature* feature = FeatureOf(iObject);
  if (!feature) return false;
  for (const std::string& call : feature->Calls())
    if (call == iCall) return true;
  return false;
}
// Serves to build the text of a traced call on the feature, such as its label followed by
// ".SetViewType(1)".
std::string FeatureLabel(QorBaseUnknown* iObject) {
  return QorOMRecorder::Label(QorCoreTestHooks::CoreViewFeatureOf(iObject));
}
// Reads the stored attribute from the component, past GetViewType, which may let the core feature
// decide. False means that there is no such attribute, as on a capture whose type was never set.
bool Attribute(QorBaseUnknown* iObject, QorUnicodeString& oText) {
  return QorPLMComponent::Of(iObject)->GetAttribute("V_ViewType", oText);
}
}  // namespace

// ---- view instances ----------------------------------------------------------------------------

TEST_F(DocumentTest, AViewInstanceAnswersItsViewAndItsSheet) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var view = NewView(), capture = NewView("VYNCapture");
  QorBaseUnknown_var onSheet = NewViewInstance(view, sheet);
  QorBaseUnknown_var inSet = NewViewInstance(capture, set);
  EXPECT_EQ(QorIVynViewInstance_var(onSheet)->GetView()->GetImpl(), view.Get());
  EXPECT_EQ(QorIVynViewInstance_var(onSheet)->GetSheet()->GetImpl(), sheet.Get());
  // A capture instance answers its capture; its father is no sheet.
  QorIVynViewInstance_var captureInstance(inSet);
  EXPECT_EQ(captureInstance->GetView()->GetImpl(), capture.Get());
  // Checked before the sheet of the capture instance is asked for, because that question logs a
  // line of its own.
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_FALSE(captureInstance->GetSheet());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, OnlyBackgroundViewRepresentationInstancesAreBackgroundViewInstances) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  // The representation instance is reached from the sheet through its stream. It answers as a view
  // instance too, so the background interface is what sets it apart from the plain instance below.
  QorBaseUnknown_var streamInstance = QorIVynCoreViewStream_var(stream)->GetViewStreamInstance();
  ASSERT_TRUE(streamInstance);
  EXPECT_TRUE(QorIVynViewInstance_var(streamInstance));
  EXPECT_TRUE(QorIVynBackgroundViewInstance_var(streamInstance));
  QorBaseUnknown_var viewInstance = NewViewInstance(NewView(), sheet);
  EXPECT_TRUE(QorIVynViewInstance_var(viewInstance));
  EXPECT_FALSE(QorIVynBackgroundViewInstance_var(viewInstance));
}

// ---- authored views, core view feature, frame visibility ---------------------------------------

TEST_F(DocumentTest, TheAuthoredViewIsFoundInTheFeatureContainer) {
  // Null stands for the plain view that NewView makes by default; the other three are kinds that
  // must find their authored view in the same way.
  for (const char* type : {static_cast<const char*>(nullptr), "VYNCapture", "MBDView", "SequenceDiagram"}) {
    QorBaseUnknown_var view = NewView(type);
    QorIVynAuthViewsContainer_var authViews(view);
    ASSERT_TRUE(authViews) << (type ? type : "view");
    QorBaseUnknown_var authored = authViews->GetAuthView();
    ASSERT_TRUE(authored);
    EXPECT_EQ(ImplsOf(authViews->ListAuthViews()), (std::vector<QorBaseUnknown*>{authored->GetImpl()}));
    EXPECT_EQ(ImplsOf(authViews->ListViews()), ImplsOf(authViews->ListAuthViews()));
  }
  QorBaseUnknown_var sheet = NewSheet();
  // A container without an authored view is a normal state: null and an empty list, with nothing
  // logged. Once the container itself is removed below, the same answers come with check lines.
  QorCoreTestHooks::SetAuthView(sheet, nullptr);
  QorIVynAuthViewsContainer_var sheetViews(sheet);
  EXPECT_FALSE(sheetViews->GetAuthView());
  EXPECT_EQ(sheetViews->ListAuthViews().Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  QorCoreTestHooks::RemoveFeatContainer(sheet);
  EXPECT_FALSE(sheetViews->GetAuthView());
  EXPECT_EQ(sheetViews->ListViews().Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 4);  // no container, then no access to the authored view, twice
}

TEST_F(DocumentTest, TheCoreViewFeatureIsResolvedOnceAndAgainWhenItIsGone) {
  QorBaseUnknown_var view = NewView();
  QorIVynCoreViewFeatAccess_var access(view);
  QorIZebPLMFeatAccess_var plm(view);
  ASSERT_TRUE(access && plm);
  // The counter is a running total that earlier calls have already raised, so the test works with
  // differences.
  const int before = QorCoreTestHooks::CoreViewFeatureRequests();
  QorBaseUnknown_var first = access->GetCoreViewFeature();
  ASSERT_TRUE(first);
  EXPECT_EQ(access->GetCoreViewFeature().Get(), first.Get());
  EXPECT_EQ(plm->GetPLMFeature().Get(), first.Get());
  // Three answers through two interfaces cost one request: both share the feature that was found
  // first.
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests() - before, 1);
  // Kept as a bare address for the comparison below and not used to reach the object, which may be
  // gone by then.
  QorBaseUnknown* old = first->GetImpl();
  // The test must let go of its own reference, or it would keep the old feature alive after the
  // replacement.
  first = nullptr;
  QorBaseUnknown_var replaced = QorCoreTestHooks::ReplaceCoreViewFeature(view);
  QorBaseUnknown_var again = access->GetCoreViewFeature();
  EXPECT_EQ(again->GetImpl(), replaced->GetImpl());
  EXPECT_NE(replaced->GetImpl(), old);
  // The replacement causes exactly one further request, 2 in all since the start of the count.
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests() - before, 2);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, ABackgroundViewRepresentationReachesTheCoreViewFeatureThroughItsStream) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  QorIVynCoreViewFeatAccess_var ofStream(stream);
  ASSERT_TRUE(ofStream);
  QorBaseUnknown_var feature = ofStream->GetCoreViewFeature();
  ASSERT_TRUE(feature);
  // The stream and its sheet lead to the same object, so a change made through one is seen through
  // the other.
  EXPECT_EQ(feature->GetImpl(), QorIVynCoreViewFeatAccess_var(sheet)->GetCoreViewFeature()->GetImpl());
  EXPECT_EQ(QorIZebPLMFeatAccess_var(stream)->GetPLMFeature()->GetImpl(), feature->GetImpl());
  // A second sheet is used, so nothing found for the first stream can stand in for the link that
  // is withheld here.
  QorBaseUnknown_var bare = NewSheet();
  QorBaseUnknown_var bareStream = QorIVynCoreSheet_var(bare)->GetStream();
  Withhold(bareStream, IID_QorIVynCoreViewStreamFeatContAccess);
  EXPECT_FALSE(QorIVynCoreViewFeatAccess_var(bareStream)->GetCoreViewFeature());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, MissingLinksToTheCoreViewFeatureGiveNullAfterOneCheck) {
  QorBaseUnknown_var noAccess = NewView();
  Withhold(noAccess, IID_QorIVynCoreFeatContAccess);
  EXPECT_FALSE(QorIVynCoreViewFeatAccess_var(noAccess)->GetCoreViewFeature());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  QorBaseUnknown_var noContainer = NewView();
  QorCoreTestHooks::RemoveFeatContainer(noContainer);
  EXPECT_FALSE(QorIVynCoreViewFeatAccess_var(noContainer)->GetCoreViewFeature());
  // The log is not cleared between the cases, so the counts add up: 1 for the missing access, 2
  // with the missing container.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  QorBaseUnknown_var noFeature = NewView();
  QorCoreTestHooks::RemoveCoreViewFeature(noFeature);
  EXPECT_FALSE(QorIVynCoreViewFeatAccess_var(noFeature)->GetCoreViewFeature());
  // Still 2: a container that has no core view feature gives null without a check line of its own.
  // The breaks on the way to the container are what gets logged.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(DocumentTest, FrameVisibilityComesFromTheCoreViewExceptForMBDViews) {
  struct Case {
    int frameValue, visibility, illegal;
  };
  // Values 0 and 1 are answered as they are. Value 2 is outside the range, so the answer is 0 and
  // an illegal argument is logged.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}};
  QorBaseUnknown_var view = NewView(), mbd = NewView("MBDView");
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorCoreComponent::Of(view)->View().frameValue = c.frameValue;
    QorCoreComponent::Of(mbd)->View().frameValue = c.frameValue;
    EXPECT_EQ(QorIVynView_var(view)->GetFrameVisibility(), c.visibility) << c.frameValue;
    EXPECT_EQ(CheckLines(": Illegal arg"), c.illegal) << c.frameValue;
    // The MBD view holds the same frame value as the plain one but does not consult it, so it is
    // visible in all three rows.
    EXPECT_EQ(QorIVynView_var(mbd)->GetFrameVisibility(), 1) << c.frameValue;
  }
  QorOMLog::Clear();
  QorBaseUnknown_var bare = NewView();
  Withhold(bare, IID_QorIVynCoreView);
  // Without a core view to ask, the frame counts as visible. This differs from the value 2 above,
  // which is readable but illegal and gives 0.
  EXPECT_EQ(QorIVynView_var(bare)->GetFrameVisibility(), 1);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_TRUE(QorIMBDView_var(mbd));
  EXPECT_FALSE(QorIMBDView_var(view));
}

TEST_F(DocumentTest, MBDViewsAreModelerViewsUnlessTheSettingSaysOtherwise) {
  const char* name = "MBDView_Is_Not_VYNView";
  ::unsetenv(name);
  QorVynSettings::ResetForTests();
  // The answer depends on whether the variable exists and not on its text: the empty string and
  // "0" both turn it off, as the next steps show.
  EXPECT_TRUE(QorMBDVYNView());
  ::setenv(name, "", 1);
  EXPECT_TRUE(QorMBDVYNView());  // the first answer is kept
  QorVynSettings::ResetForTests();
  EXPECT_FALSE(QorMBDVYNView());
  ::setenv(name, "0", 1);
  QorVynSettings::ResetForTests();
  EXPECT_FALSE(QorMBDVYNView());
  ::unsetenv(name);
  // Leaves the variable unset and the kept answer forgotten, so later tests start from the
  // default.
  QorVynSettings::ResetForTests();
  EXPECT_TRUE(QorMBDVYNView());
}

// ---- the view-type table ------------------------------------------------------------------------

TEST_F(DocumentTest, TheViewTypeTableRoundTripsEveryTextAndRefusesInvalidCodes) {
  struct Row {
    int code;
    const char* text;
  };
  // Codes 13, 14 and 15 are a gap in the table. They return below among the invalid codes, beside
  // the values just outside its ends, 0 and 21.
  const Row rows[] = {{1, "FrontView"},        {2, "LeftView"},      {3, "RightView"},      {4, "TopView"},
                      {5, "BottomView"},       {6, "RearView"},      {7, "Auxiliary"},      {8, "IsometricView"},
                      {9, "SectionView"},      {10, "CutView"},      {11, "DetailView"},    {12, "UntypedView"},
                      {16, "AxonometricView"}, {17, "DimetricView"}, {18, "TrimetricView"}, {19, "FlattenView"},
                      {20, "NoteView"}};
  for (const Row& row : rows) {
    const auto code = static_cast<VynViewType>(row.code);
    EXPECT_EQ(VynCaptureProperties::GetViewTypeName(code), row.text);
    EXPECT_EQ(VynCaptureProperties::GetViewTypeFromName(row.text), code);
  }
  // Needed for the row of code 12 above all: an unknown text is also read as untyped, so a lost
  // "UntypedView" entry would still give the expected code from the name. The error it logs would
  // show here.
  EXPECT_TRUE(QorOMLog::Errors().empty());
  for (int invalid : {13, 14, 15, 0, 21, -1}) {
    QorOMLog::Clear();
    // An invalid code gives an empty text and one check line, so a caller must not store the
    // result without looking at it.
    EXPECT_TRUE(VynCaptureProperties::GetViewTypeName(static_cast<VynViewType>(invalid)).IsEmpty()) << invalid;
    EXPECT_EQ(CheckLines(": Invalid args"), 1) << invalid;
  }
  // Texts are matched exactly, so a difference in case, an empty text or an added space makes a
  // name unknown. The answer is then the untyped code, which the log line alone tells from a real
  // "UntypedView".
  for (const char* unknown : {"frontview", "", "Front View"}) {
    QorOMLog::Clear();
    EXPECT_EQ(VynCaptureProperties::GetViewTypeFromName(unknown), VynUntypedView) << unknown;
    EXPECT_EQ(CheckLines(": Internal error"), 1) << unknown;
  }
}

// ---- the capture's core interfaces ---------------------------------------------------------------

TEST_F(DocumentTest, TheViewTypeOfACaptureWeighsTheAttributeAgainstTheCoreFeature) {
  struct Case {
    const char* attribute;  // null: never written
    int core, expected, checks;
  };
  // A known text wins over the core code, so "FrontView" with 4 gives 1. The core code wins when
  // the text is "UntypedView" or missing, and when it is 17 or 18, so "FrontView" with 17 gives
  // 17. The unknown "frontview" is read as untyped with one check line, and the core's 4 is
  // answered.
  const Case cases[] = {{"FrontView", 4, 1, 0}, {"UntypedView", 4, 4, 0}, {"FrontView", 17, 17, 0},
                        {"TopView", 18, 18, 0}, {nullptr, 4, 4, 0},       {"frontview", 4, 4, 1},
                        {"", 5, 5, 1},          {"NoteView", 12, 20, 0}};
  for (const Case& c : cases) {
    QorBaseUnknown_var capture = NewView("VYNCapture");
    if (c.attribute) QorPLMComponent::Of(capture)->SetAttribute("V_ViewType", c.attribute);
    // Set directly on the feature, because SetViewType would write the attribute too and the two
    // could not disagree as the table wants.
    FeatureOf(capture)->viewType = c.core;
    QorOMLog::Clear();
    EXPECT_EQ(QorIVynCapture_var(capture)->GetViewType(), c.expected) << (c.attribute ? c.attribute : "none");
    EXPECT_EQ(QorIVynCapturePriv_var(capture)->GetViewType(), c.expected);
    // Both interfaces are asked and each reads the attribute again, so one check in the table
    // makes two lines in the log.
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), 2 * c.checks);
  }
}

TEST_F(DocumentTest, AnUnreadableAttributeLeavesTheCoreFeatureToDecide) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorPLMComponent::Of(capture)->SetAttribute("V_ViewType", "FrontView");
  FeatureOf(capture)->viewType = 6;
  // The stored text would win over code 6 if it could be read. A failed read counts as a missing
  // attribute: the core decides and nothing is logged, unlike for an unknown text.
  QorCoreTestSwitches::GetStringAttribute.FailAlways();
  EXPECT_EQ(QorIVynCapture_var(capture)->GetViewType(), VynRearView);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, SetViewTypeKeepsTheAttributeAndTheCoreFeatureInStep) {
  // Traces must be on before SetViewType runs, because the order of its two writes is read from
  // them afterwards. They are switched off again at the end of the test.
  QorCoreTestSwitches::TraceCalls(true);
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorIVynCapture_var vynCapture(capture);
  QorUnicodeString text;
  VynViewType front = VynFrontView;
  EXPECT_EQ(vynCapture->SetViewType(front), S_OK);
  ASSERT_TRUE(Attribute(capture, text));
  EXPECT_EQ(text, "FrontView");
  EXPECT_EQ(FeatureOf(capture)->viewType, 1);
  const std::string write = "SetString(" + QorOMRecorder::Label(capture) + ", V_ViewType, FrontView)";
  // The attribute is written through the attribute services, before the core feature.
  const std::vector<std::string> traces = QorOMRecorder::Texts("trace");
  // The position of the attribute's write is kept as the start of the next search. Finding the
  // feature's call from there on proves the order, where a search from the beginning would prove
  // only that both took place.
  const auto written = std::find(traces.begin(), traces.end(), write);
  ASSERT_NE(written, traces.end());
  EXPECT_NE(std::find(written, traces.end(), FeatureLabel(capture) + ".SetViewType(1)"), traces.end());
  // Dimetric and trimetric live only in the core feature.
  VynViewType dimetric = VynDimetricView;
  // The attribute keeps its earlier text, so the text and the code now differ on purpose.
  // GetViewType still answers dimetric, since 17 in the core feature outweighs the text.
  EXPECT_EQ(vynCapture->SetViewType(dimetric), S_OK);
  ASSERT_TRUE(Attribute(capture, text));
  EXPECT_EQ(text, "FrontView");
  EXPECT_EQ(FeatureOf(capture)->viewType, 17);
  EXPECT_EQ(vynCapture->GetViewType(), VynDimetricView);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  QorCoreTestSwitches::TraceCalls(false);
}

TEST_F(DocumentTest, SetViewTypeRefusesInvalidCodesAndUndoesAHalfWrite) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorIVynCapture_var vynCapture(capture);
  VynViewType top = VynTopView;
  // Puts "TopView" and code 4 in place, the state that each refused or failed change below must
  // leave behind.
  ASSERT_EQ(vynCapture->SetViewType(top), S_OK);
  QorUnicodeString text;
  for (int invalid : {13, 15, 0, 21}) {
    QorOMLog::Clear();
    auto code = static_cast<VynViewType>(invalid);
    // The code is tested before either place is written, so both still hold the top view after the
    // refusal.
    EXPECT_EQ(vynCapture->SetViewType(code), E_INVALIDARG) << invalid;
    EXPECT_EQ(CheckLines(": Invalid args"), 1);
    ASSERT_TRUE(Attribute(capture, text));
    EXPECT_EQ(text, "TopView");
    EXPECT_EQ(FeatureOf(capture)->viewType, 4);
  }
  // The attribute cannot be written: the core feature keeps its type.
  QorOMLog::Clear();
  QorCoreTestSwitches::SetStringAttribute.FailNext();
  VynViewType left = VynLeftView;
  EXPECT_EQ(vynCapture->SetViewType(left), E_UNEXPECTED);
  EXPECT_EQ(FeatureOf(capture)->viewType, 4);
  // The feature was not even asked: the attribute is written first, and its failure ends the
  // operation.
  EXPECT_FALSE(HasCall(capture, "SetViewType(2)"));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  // The core feature refuses: the attribute gets its previous text back.
  FeatureOf(capture)->SetResult("SetViewType", E_FAIL);
  EXPECT_EQ(vynCapture->SetViewType(left), E_UNEXPECTED);
  ASSERT_TRUE(Attribute(capture, text));
  EXPECT_EQ(text, "TopView");
  EXPECT_EQ(vynCapture->GetViewType(), VynTopView);
  // The count runs on from the failed attribute write above, so each of the two failures has added
  // one line.
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
}

TEST_F(DocumentTest, CaptureOperationsGoToTheCoreViewFeatureWithTheirArguments) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var support = NewView();
  QorIVynCaptureVisu_var visu(capture);
  QorIVynCapturePriv_var priv(capture);
  QorIVynCapture_var vynCapture(capture);
  ASSERT_TRUE(visu && priv && vynCapture);
  const std::string s = QorOMRecorder::Label(support);
  // Starts with a value other than the mode that is set, so reading 3 back proves that the out
  // argument was filled.
  int value = -1;
  EXPECT_EQ(visu->SetViewMode(3), S_OK);
  EXPECT_EQ(visu->GetViewMode(value), S_OK);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(visu->SetVisuOrigin(support, 1.5, -2), S_OK);
  EXPECT_EQ(visu->SetVisuContext(support, nullptr, 7), S_OK);
  EXPECT_EQ(visu->SetVisuFlags(9), S_OK);
  EXPECT_EQ(visu->RefreshVisu(), S_OK);
  EXPECT_EQ(visu->IsVisuActive(), 1);
  QorListValQorBaseUnknown_var planes, callouts;
  EXPECT_EQ(priv->CreateDrivenSupportPlanes(support, capture, planes), S_OK);
  EXPECT_EQ(vynCapture->ListCallouts(callouts), S_OK);
  // The recorded texts include the arguments, so a value lost or swapped on the way to the feature
  // would be noticed.
  for (const char* call :
       {"SetViewMode(3)", "GetViewMode()", "SetVisuFlags(9)", "RefreshVisu()", "IsVisuActive()", "ListCallouts()"})
    EXPECT_TRUE(HasCall(capture, call)) << call;
  // A null argument is passed on and recorded as the word null, not refused by the capture.
  EXPECT_TRUE(HasCall(capture, "SetVisuContext(" + s + ", null, 7)"));
  EXPECT_TRUE(HasCall(capture, "CreateDrivenSupportPlanes(" + s + ", " + QorOMRecorder::Label(capture) + ")"));
  // Results come back as the core feature gives them.
  FeatureOf(capture)->SetResult("SetVisuFlags", E_NOTIMPL);
  EXPECT_EQ(visu->SetVisuFlags(1), E_NOTIMPL);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, ADetailCaptureAnswersForItsParent) {
  QorBaseUnknown_var parent = NewView("VYNCapture"), detail = NewView("VYNCapture");
  // From here on the second capture is a detail of the first, which changes whom some of its
  // operations ask.
  ASSERT_EQ(QorIVynCaptureDetailAccess_var(detail)->SetParentCapture(parent), S_OK);
  FeatureOf(parent)->productDisplay = false;
  QorIVynCapture_var vynDetail(detail);
  QorBaseUnknown_var content;
  // A detail has no 2D content to give and says so with S_FALSE, before its own core feature is
  // asked.
  EXPECT_EQ(vynDetail->Get2DContentObject(content), S_FALSE);
  EXPECT_FALSE(HasCall(detail, "Get2DContentObject()"));
  // Starts as true while the parent's flag is false, so the false read below must come from the
  // parent.
  bool display = true;
  EXPECT_EQ(vynDetail->GetProductDisplay(display), S_OK);
  EXPECT_FALSE(display);
  EXPECT_TRUE(HasCall(parent, "GetProductDisplay()"));
  EXPECT_FALSE(HasCall(detail, "GetProductDisplay()"));
  // An ordinary capture asks its own feature.
  QorIVynCapture_var vynParent(parent);
  // The same question put to the parent reaches its feature and succeeds, so the S_FALSE above is
  // due to the link to a parent.
  EXPECT_EQ(vynParent->Get2DContentObject(content), S_OK);
  EXPECT_TRUE(HasCall(parent, "Get2DContentObject()"));
}

TEST_F(DocumentTest, TheFrameFlagOfACaptureLivesInItsCoreView) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorIVynCaptureVisu_var visu(capture);
  struct Case {
    unsigned char flag;
    int stored;
    unsigned char read;
  };
  // The flag is stored inverted: 1 becomes 0, and anything else becomes 1. So 7 is stored as 1 and
  // read back as 0, which means that a flag other than 0 or 1 does not survive the round trip.
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}, Case{7, 1, 0}}) {
    EXPECT_EQ(visu->SetFrameVisibility(c.flag), S_OK);
    EXPECT_EQ(QorCoreComponent::Of(capture)->View().frameValue, c.stored);
    unsigned char flag = 9;
    EXPECT_EQ(visu->GetFrameVisibility(flag), S_OK);
    EXPECT_EQ(flag, c.read);
  }
  // The value 2 is read as visible, since here only a stored 1 means hidden, and no error is
  // logged. QorIVynView's answer for a plain view goes the other way: 0 for a stored 2, 1 for a
  // stored 1.
  QorCoreComponent::Of(capture)->View().frameValue = 2;
  unsigned char flag = 0;
  EXPECT_EQ(visu->GetFrameVisibility(flag), S_OK);
  EXPECT_EQ(flag, 1);
  // The flag is kept in the core view alone; the core view feature is not told of it.
  EXPECT_FALSE(HasCall(capture, "SetFrameVisibility(1)"));
  QorCoreTestSwitches::SetFrameValue.FailNext();
  EXPECT_EQ(visu->SetFrameVisibility(1), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  QorBaseUnknown_var bare = NewView("VYNCapture");
  Withhold(bare, IID_QorIVynCoreView);
  // A value that no successful read returns, so finding it unchanged after the failure shows that
  // the out argument is left alone.
  flag = 5;
  EXPECT_EQ(QorIVynCaptureVisu_var(bare)->GetFrameVisibility(flag), E_UNEXPECTED);
  EXPECT_EQ(flag, 5);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, ACaptureWithoutCoreViewFeatureFailsEveryForwardWithChecks) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorCoreTestHooks::RemoveCoreViewFeature(capture);
  QorIVynCaptureVisu_var visu(capture);
  QorIVynCapture_var vynCapture(capture);
  int mode = 0;
  EXPECT_EQ(visu->GetViewMode(mode), E_UNEXPECTED);
  // One forward logs two lines: the feature is missing, and so is the interface that should have
  // come from it.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  // An operation that returns no HRESULT falls back to a neutral value, inactive here and the
  // untyped code for GetViewType. The caller cannot tell these from real answers without the log.
  EXPECT_EQ(visu->IsVisuActive(), 0);
  EXPECT_EQ(vynCapture->GetViewType(), VynUntypedView);
  VynViewType front = VynFrontView;
  EXPECT_EQ(vynCapture->SetViewType(front), E_UNEXPECTED);
  QorUnicodeString text;
  // The capture had no text before, and the failed change must not leave "FrontView" behind;
  // otherwise the type would seem to be set.
  EXPECT_FALSE(Attribute(capture, text));
}

TEST_F(DocumentTest, TheCaptureCacheFollowsTheCoreViewFeature) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorIVynCaptureVisu_var visu(capture);
  const int before = QorCoreTestHooks::CoreViewFeatureRequests();
  // ResetVisu stands here for any forward: it takes no arguments and leaves a call text that can
  // be looked for on the new feature.
  EXPECT_EQ(visu->ResetVisu(), S_OK);
  EXPECT_EQ(visu->ResetVisu(), S_OK);
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests() - before, 1);
  QorCoreTestHooks::ReplaceCoreViewFeature(capture);
  EXPECT_EQ(visu->ResetVisu(), S_OK);
  EXPECT_TRUE(HasCall(capture, "ResetVisu()"));  // on the new feature
  // Asks for at least one more request after the replacement and leaves the exact number open.
  EXPECT_GE(QorCoreTestHooks::CoreViewFeatureRequests() - before, 2);
}

// ---- capture instances and replace references ----------------------------------------------------

TEST_F(DocumentTest, ACaptureInstanceAnswersItsCaptureAndIsAFrameMarker) {
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var instance = NewViewInstance(capture, set);
  EXPECT_EQ(QorIVynCaptureInstance_var(instance)->GetCapture()->GetImpl(), capture.Get());
  // The interface belongs to capture instances; the instance of a plain view on a sheet lacks it,
  // as the next line shows.
  EXPECT_TRUE(QorIVynView3DViewFrameComputation_var(instance));
  EXPECT_FALSE(QorIVynView3DViewFrameComputation_var(NewViewInstance(NewView(), NewSheet())));
  // The instance has the type of a capture instance but refers to a plain view. The type of the
  // instance does not help then: the reference is no capture, so the answer is null with one check
  // line.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNCaptureInstance", NewView(), set);
  EXPECT_FALSE(QorIVynCaptureInstance_var(odd)->GetCapture());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, ReplaceReferencesNameThePLMTypeOfTheirKind) {
  struct Case {
    QorBaseUnknown_var reference;
    QorUnicodeString type;
  };
  // An MBD view names the PLM type of a plain view, not one of its own; the other two kinds each
  // have their own type.
  const Case cases[] = {{NewView("VYNCapture"), VynModelerDefinitions::VYNCapture.GetTypeName()},
                        {NewSupplementalGeometry(), VynModelerDefinitions::VYNSupplementalGeometry.GetTypeName()},
                        {NewView("MBDView"), VynModelerDefinitions::VYNView.GetTypeName()}};
  for (const Case& c : cases) {
    PLMIReplaceReference_var replace(c.reference);
    ASSERT_TRUE(replace);
    QorUnicodeString type;
    EXPECT_EQ(replace->GetPLMTypeName(type), S_OK);
    EXPECT_EQ(type, c.type);
  }
}

// ---- supplemental geometry ------------------------------------------------------------------------

TEST_F(DocumentTest, OwnersListTheirSupplementalGeometryAndInstancesAnswerForTheirReference) {
  QorBaseUnknown_var set = NewAnnotationSet();
  QorIVynSupplementalGeometriesContainer_var ofSet(set);
  ASSERT_TRUE(ofSet);
  // An owner with nothing in it gives empty lists and logs nothing, so empty is a normal answer
  // here, unlike after the failed listing at the end.
  EXPECT_EQ(ofSet->ListSupplementalGeometryInstances().Size(), 0);
  EXPECT_EQ(ofSet->ListSupplementalGeometries().Size(), 0);
  QorBaseUnknown_var g1 = NewSupplementalGeometry(), g2 = NewSupplementalGeometry();
  QorBaseUnknown_var i1 = NewSupplementalGeometryInstance(g1, set);
  // A child of the instance core type that is no supplemental-geometry instance is left out.
  QorPLMComponent::Of(set)->AppendChildEntry(VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType(),
                                             Session().CreateForeign("PCCMemX"));
  QorBaseUnknown_var i2 = NewSupplementalGeometryInstance(g2, set);
  // A second instance of the first geometry, to show how the lists treat a reference used twice.
  QorBaseUnknown_var i3 = NewSupplementalGeometryInstance(g1, set);
  // Instances come in the order in which they were added, and the foreign child placed between the
  // first and the second leaves no gap.
  EXPECT_EQ(ImplsOf(ofSet->ListSupplementalGeometryInstances()), (std::vector<QorBaseUnknown*>{i1, i2, i3}));
  // The references follow the instances one for one, so g1 appears twice. A caller that wants
  // distinct geometries has to remove the repeats.
  EXPECT_EQ(ImplsOf(ofSet->ListSupplementalGeometries()), (std::vector<QorBaseUnknown*>{g1, g2, g1}));
  // An MBD view and its instance give the same lists.
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var onMbd = NewSupplementalGeometryInstance(g2, mbd);
  // The instance lies in the annotation set but answers for the view it refers to: the list below
  // holds the view's own geometry instance and none of the three in the set.
  QorBaseUnknown_var mbdInstance = NewViewInstance(mbd, set);
  EXPECT_EQ(ImplsOf(QorIVynSupplementalGeometriesContainer_var(mbd)->ListSupplementalGeometries()),
            (std::vector<QorBaseUnknown*>{g2}));
  EXPECT_EQ(ImplsOf(QorIVynSupplementalGeometriesContainer_var(mbdInstance)->ListSupplementalGeometryInstances()),
            (std::vector<QorBaseUnknown*>{onMbd}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  QorPLMTestSwitches::ListChildren.FailNext();
  // A failed listing also gives an empty list, so the check line is the one sign that something
  // went wrong.
  EXPECT_EQ(ofSet->ListSupplementalGeometryInstances().Size(), 0);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(DocumentTest, ASupplementalGeometryAnswersItsShapeAndShapeInstanceAndReleasesWhatItListed) {
  QorBaseUnknown_var geometry = NewSupplementalGeometry();
  QorIVynSupplementalGeometry_var vynGeometry(geometry);
  ASSERT_TRUE(vynGeometry);
  QorIVyn3DShape_var shape = vynGeometry->Get3DShape();
  ASSERT_TRUE(shape);
  // The shape is the same object as the stream representation the factory gave the geometry, not a
  // copy or a wrapper with an identity of its own.
  EXPECT_EQ(shape->GetImpl(), QorIVynCoreRefWithStream_var(geometry)->GetStreamRep().Get());
  QorIVyn3DShapeInstance_var shapeInstance = vynGeometry->Get3DShapeInstance();
  ASSERT_TRUE(shapeInstance);
  EXPECT_EQ(QorPLMComponent::Of(shapeInstance)->LateType(), "PCCMemVYN3DShapeInstance");
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A failed listing gives nothing, logged by the navigation and here; the leak check of the
  // fixture shows that every navigation entity handed out was given back.
  QorPLMTestSwitches::ListChildren.FailNext();
  EXPECT_FALSE(vynGeometry->Get3DShapeInstance());
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
  EXPECT_TRUE(QorIVynSupplementalGeometryInstance_var(NewSupplementalGeometryInstance(geometry, NewAnnotationSet())));
}

TEST_F(DocumentTest, ASupplementalGeometryWithoutRepresentationInstanceHasNoShapeInstance) {
  // Created directly in the session, without the representation that NewSupplementalGeometry adds,
  // so there is nothing to navigate to.
  QorBaseUnknown_var bare = Session().CreateReference("PCCMemVYNSupplementalGeometry");
  QorIVynSupplementalGeometry_var geometry(bare);
  EXPECT_FALSE(geometry->Get3DShapeInstance());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_FALSE(geometry->Get3DShape());
  // The refusal is set for the type before the next geometry is made, and lasts while this
  // variable lives.
  auto noNavigation = VynKit::Refusal("PCCMemVYNSupplementalGeometry", IID_QorIPLMNavReference);
  // Drops what the questions to the bare geometry logged, so the count below concerns the missing
  // navigation alone.
  QorOMLog::Clear();
  EXPECT_FALSE(QorIVynSupplementalGeometry_var(NewSupplementalGeometry())->Get3DShapeInstance());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// ---- accessors of MBD views ------------------------------------------------------------------------

TEST_F(DocumentTest, AnMBDViewAndItsInstanceAnswerTheSameAnnotationSet) {
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var instance = NewViewInstance(mbd, set);
  for (const QorBaseUnknown_var& asked : {mbd, instance}) {
    // New in each round, so the set found for the view cannot pass for the instance's answer.
    QorIVynAnnotationSet_var found;
    EXPECT_EQ(QorIVynAnnotationSetFeatAccess_var(asked)->GetAnnotationSet(found), S_OK);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetImpl(), set.Get());
  }
  EXPECT_TRUE(QorIMBDViewInstance_var(instance));
  EXPECT_FALSE(QorIMBDViewInstance_var(mbd));
  // The root feature's own result is returned.
  FeatureOf(mbd)->annotationSetResult = S_FALSE;
  QorIVynAnnotationSet_var found;
  EXPECT_EQ(QorIVynAnnotationSetFeatAccess_var(mbd)->GetAnnotationSet(found), S_FALSE);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, TheWayToTheRootFeatureBreaksWithUnexpected) {
  QorBaseUnknown_var mbd = NewView("MBDView");
  // First of three breaks, each further from the feature: the feature lacks the interface, the
  // instance has no reference, the object is neither reference nor instance. Each ends in
  // E_UNEXPECTED with one line, so the running count goes 1, 2, 3.
  FeatureOf(mbd)->Withhold(IID_QorIVynAnnotationSetFeatAccess);
  QorIVynAnnotationSet_var found;
  EXPECT_EQ(QorIVynAnnotationSetFeatAccess_var(mbd)->GetAnnotationSet(found), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  // Both the reference and the father are null, so the instance has no view through which the root
  // feature could be reached.
  QorBaseUnknown_var orphan = Session().CreateInstance("PCCMemMBDViewInstance", nullptr, nullptr);
  EXPECT_EQ(QorIVynAnnotationSetFeatAccess_var(orphan)->GetAnnotationSet(found), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  // Neither a PLM reference nor a PLM instance.
  QorBaseUnknown_var foreign = Session().CreateReference("PCCMemMBDView");
  Withhold(foreign, IID_QorIVynPLMReference);
  Withhold(foreign, IID_QorIVynPLMInstance);
  EXPECT_EQ(QorIVynAnnotationSetFeatAccess_var(foreign)->GetAnnotationSet(found), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 3);
}

TEST_F(DocumentTest, TheApplicativeContainerIsTheObjectsFeatureContainer) {
  // Two unrelated kinds of owner are asked through the same interface, and each must give its own
  // container, compared by identity.
  for (const QorBaseUnknown_var& owner : {NewSupplementalGeometry(), NewView("MBDView")}) {
    QorIContainer_var container = QorIVynApplicativeContAccess_var(owner)->GetApplicativeContainer();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetImpl(), QorCoreTestHooks::FeatContainerOf(owner)->GetImpl());
  }
  QorBaseUnknown_var bare = NewSupplementalGeometry();
  // Withholds the step between the object and its container, so the accessor gives null and logs
  // one line although the container still exists.
  Withhold(bare, IID_QorIVynCoreFeatContAccess);
  EXPECT_FALSE(QorIVynApplicativeContAccess_var(bare)->GetApplicativeContainer());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}
