// The activation of a view's root feature: the clipping registration, the annotation set it shows,
// the status atoms of its representation and the scale format; and the deactivation, which undoes
// the clipping registration only.
#include "views/ViewRootActivationSupport_test.h"

#include "QorHvlParameters.h"
#include "QorIModelEvents.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMSystem.h"
#include "QorWxnFeatureClipping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

// The observer and the annotation set are both in place, so the empty results come from the
// missing container and not from a lack of things to register. The activation still counts as a
// success.
TEST_F(RootTest, ARootWithoutPLMComponentRegistersNothing) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var root = Feature(kRoot, "Root.1");  // in no container
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  EXPECT_TRUE(Connections().empty());
  EXPECT_TRUE(Traces().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Goes through a full cycle first, then makes each direction fail once. Either failure gives
// E_UNEXPECTED and one check line, hence the 2 at the end.
TEST_F(RootTest, TheRootObservesItsClippingUntilItIsDeactivated) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(ImplsOf(QorWxnFeatureClipping::ObserversOf(root)), (std::vector<QorBaseUnknown*>{root.Get()}));
  QorIZebComponentActivation_var activation(root);
  EXPECT_EQ(activation->DeactivateComponent(), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Failing registrations are checks.
  QorWxnFeatureClipping::SetFailAddClippingObserver(true);
  EXPECT_EQ(activation->ActivateComponent(), E_UNEXPECTED);
  QorWxnFeatureClipping::SetFailAddClippingObserver(false);
  // Activated again with the switch off, so that there is a registration for the failing removal
  // below to act on.
  EXPECT_EQ(activation->ActivateComponent(), S_OK);
  QorWxnFeatureClipping::SetFailRemoveClippingObserver(true);
  EXPECT_EQ(activation->DeactivateComponent(), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
}

TEST_F(RootTest, ARootThatObservesNoClippingSkipsIt) {
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  // If the deactivation tried to remove an observer, this switch would turn it into E_UNEXPECTED.
  // S_OK therefore shows that the removal is not attempted for a root that is no observer.
  QorWxnFeatureClipping::SetFailRemoveClippingObserver(true);
  EXPECT_EQ(QorIZebComponentActivation_var(root)->DeactivateComponent(), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Being an observer makes the clipping interface mandatory. Activation and deactivation each ask
// for it and each log one null-handler check, which makes 2.
TEST_F(RootTest, AnObserverWithoutClippingIsACheck) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  Double(kRoot, IID_QorIWxnClipping, &VynKit::AnswerNothing);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), E_UNEXPECTED);
  EXPECT_EQ(QorIZebComponentActivation_var(root)->DeactivateComponent(), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(RootTest, TheAnnotationSetIsActivatedGatheredAndConnectedWithTheAtomsOfTheBOMList) {
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  // The plain feature is served neither as a status atom nor with a channel. Placed between two
  // atoms, it shows that such an entry is skipped without an error and without ending the walk
  // through the list.
  QorBaseUnknown_var a1 = Feature(kAtomFeature, "BOM.1"), plain = Feature(kPlainFeature, "BOM.2"),
                     a3 = Feature(kAtomFeature, "BOM.3");
  SetBOMList(root, {a1, plain, a3});
  EXPECT_EQ(Activate(root), S_OK);
  // Traces and connections have to be read before Gathered is called, because Gathered clears the
  // recorder.
  EXPECT_EQ(Traces(), (std::vector<std::string>{"ActivateComponent(" + L(set) + ")"}));
  // The annotation set and the atoms listen to the root's channel.
  EXPECT_EQ(Connections(), (std::vector<std::string>{Connect(set, root), Connect(a1, root), Connect(a3, root)}));
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), "BOM.1", "BOM.3"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A second activation gathers each atom once.
  EXPECT_EQ(Activate(root), S_OK);
  // The root is activated twice with no deactivation between, so a second registration of the set
  // or of the atoms would show here as repeated labels.
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), "BOM.1", "BOM.3"}));
}

TEST_F(RootTest, WithoutAnnotationSetOrRepresentationTheAnnotationStepDoesNothing) {
  // No annotation set.
  {
    QorBaseUnknown_var stream;
    QorBaseUnknown_var root = Root(&stream);
    EXPECT_EQ(Activate(root), S_OK);
    EXPECT_TRUE(Connections().empty());
    EXPECT_TRUE(Gathered(stream).empty());
  }
  // A representation that is no alternative stream: present for the clipping, absent for the rest.
  {
    // Registered only after the first block, which needs the stream intact. From here on the
    // view's stream no longer answers as an alternative stream.
    Double("PCCMemVYNViewStream", IID_QorIVynAlternativeStream, &VynKit::AnswerNothing);
    Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    QorBaseUnknown_var root = Root();
    EXPECT_EQ(Activate(root), S_OK);
    // The clipping registration still took place, so the empty connections below come from the
    // annotation step being skipped and not from an activation that ended early.
    EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 1);
    EXPECT_TRUE(Connections().empty());
    EXPECT_TRUE(Traces().empty());
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Each case breaks one piece of the annotation step and expects E_UNEXPECTED with exactly one
// logged error, so the step must stop at the first failure and not go on to cause others.
TEST_F(RootTest, FailuresOfTheAnnotationStepAreChecks) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t);
    const char* fragment;
    // False for the case that hides the attribute access: SetBOMList goes through that same
    // interface on the root, so it could not fill the list once the interface answers nothing.
    bool withBOMList;  // the list is set before the failure is prepared
  } const cases[] = {
      {"the annotation set cannot be read", [](RootTest&) { World().annotationSetResult = E_FAIL; }, kBoolFalse, true},
      {"no gatherer",
       [](RootTest& t) { t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &VynKit::AnswerNothing); },
       kNullHandler, true},
      {"the gatherer refuses the annotation set",
       [](RootTest& t) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         // The annotation set is the first thing added to the gatherer, so refusing addition 1
         // hits the set itself.
         World().gathererFailsAt = 1;
       },
       kBoolFalse, true},
      {"no channel", [](RootTest&) { World().noChannel = true; }, kNullHandler, true},
      {"no attribute access", [](RootTest& t) { t.Double(kRoot, IID_QorISpecAttrAccess, &VynKit::AnswerNothing); },
       kNullHandler, false},
      {"the gatherer refuses a BOM atom",
       [](RootTest& t) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         // Addition 1 is the annotation set and passes; addition 2 is BOM.1 and is refused.
         World().gathererFailsAt = 2;
       },
       kBoolFalse, true},
  };
  for (const Case& c : cases) {
    // The test framework has already run SetUp once, so each case first takes that down and builds
    // a new fixture. This also starts the error log afresh, which the exact counts below rely on,
    // and leaves the last SetUp for the framework's own TearDown.
    TearDown();
    SetUp();
    // The scale step would run next: it must not.
    World().scaleParameter = QorBaseUnknown_var(QorHvlLiteralParameter::Make("Scale", 1.0));
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    if (!c.withBOMList) c.prepare(*this);
    QorBaseUnknown_var root = Root();
    if (c.withBOMList) {
      SetBOMList(root, {Feature(kAtomFeature, "BOM.1")});
      c.prepare(*this);
    }
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
    // The parameter would have received a format if the scale step had run, so a missing format
    // proves that the activation stopped before it.
    EXPECT_FALSE(QorIHvlParmFormatAccess_var(World().scaleParameter)->GetFormat()) << c.name;
  }
}

TEST_F(RootTest, ABOMListWithoutKeyIsAPointerCheckWithoutText) {
  // A root of a type that declares no "BOMList".
  const char* type = "RootTestRootWithoutBOM";
  // The fixture serves its doubles on kRoot, so this type needs its own: the activation under
  // test, the annotation set and the channel. These carry the activation as far as the BOM list,
  // where the key is missing.
  Double(type, IID_QorIZebComponentActivation, &CreateBOAQorIZebComponentActivationQorEVynViewRootComponentActivation);
  Double(type, IID_QorIVynAnnotationSetFeatAccess, &CreateBOAQorIVynAnnotationSetFeatAccessRootTestAnnotationSetAccess);
  Double(type, IID_QorIModelEvents, &CreateTIEQorIModelEventsRootTestChannel);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var root = Root(nullptr, type);
  EXPECT_EQ(Activate(root), E_UNEXPECTED);
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(RootTest, TheScaleParameterGetsAScaleFormatMadeOnTheRoot) {
  QorIHvlParmFormatAccess_var parameter = QorHvlLiteralParameter::Make("Scale", 2.0);
  World().scaleParameter = QorBaseUnknown_var(parameter);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  QorIParmFormat_var format = parameter->GetFormat();
  ASSERT_TRUE(format);
  EXPECT_EQ(format->GetFormatName(), "Scale");
  ASSERT_TRUE(format->GetFormatContext());
  // The format must point back to the root as its context; the name alone would not show which
  // object it was made on.
  EXPECT_EQ(format->GetFormatContext()->GetImpl(), root.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Without a scale parameter nothing is formatted, and nothing else is asked of the root for it.
  World().scaleParameter = nullptr;
  // With a scale parameter present, this missing neighbour is a check, as the next test shows.
  // S_OK here means that the step ends at the absent parameter, before it asks for the standard.
  World().noElementWithStandard = true;
  EXPECT_EQ(Activate(Root()), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Pins the order of the steps: annotation set, then scale, then capture features and planes. A
// missing authored view is an error, whereas a view that answers without a parameter is not.
TEST_F(RootTest, AMissingPieceOfTheScaleStepStopsTheActivationBeforeTheCaptureAndPlaneSteps) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t);
  } const cases[] = {
      {"no authored view", [](RootTest&) { World().noAuthoredView = true; }},
      {"no element with standard",
       [](RootTest&) {
         // The parameter has to be there for this case, since without one the element with
         // standard is never asked for.
         World().scaleParameter = QorBaseUnknown_var(QorHvlLiteralParameter::Make("Scale", 1.0));
         World().noElementWithStandard = true;
       }},
      {"a parameter that takes no format",
       [](RootTest& t) { World().scaleParameter = t.Feature(kPlainFeature, "NotAParameter"); }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.prepare(*this);
    QorBaseUnknown_var stream;
    QorBaseUnknown_var root = Root(&stream);
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    // F1 is an atom with a channel, so it could be both connected and gathered. Its absence from
    // the two lists below then shows that the capture step was not reached.
    QorBaseUnknown_var feature = Feature(kAtomFeature, "F1");
    World().captureFeatures[1] = feature;
    QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), 1) << c.name;
    // The annotation set was registered; the capture features and the planes were not.
    EXPECT_EQ(Connections(), (std::vector<std::string>{Connect(set, root)})) << c.name;
    EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set)})) << c.name;
  }
}
