// The activation of a view's root feature: the parts of a capture that its representation gathers
// and the observers of its support planes.
#include "views/ViewRootActivationSupport_test.h"

#include "QorIVynCaptureAuxiliary.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorOMSystem.h"
#include "interfaces/QorIVynAppliStarterAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

// Each feature is labelled with the position it was put at, so the expected list shows the order
// in which positions are visited: 3, 10, 11, 4, 5, 2, 1 for the capture's own features, then the
// starter, the clipping's parts, the section's parts and the root itself last.
TEST_F(RootTest, TheCaptureStepGathersThePartsOfACaptureInItsOrder) {
  // The clipping, the starter, the capture and the root appear in the gathered list by virtue of
  // these doubles. The next test leaves them out, and there the clipping contributes C11 alone.
  for (const char* type : {kClipping, kStarter, "PCCMemVYNCapture", kRoot})
    Double(type, IID_QorIZebUpdateStatusAtom, &CreateDouble<QorIZebUpdateStatusAtom, VynStatusAtomDouble>);
  Double(kRoot, IID_QorIVynAppliStarterAccess, &CreateBOAQorIVynAppliStarterAccessRootTestStarterAccess);
  GiveAClipping();
  GiveTheWorldsSectionFeatures();
  RootWorld& w = World();
  for (int position : {1, 2, 3, 4, 5, 10, 11})
    w.captureFeatures[position] = Feature(kAtomFeature, "F" + std::to_string(position));
  QorBaseUnknown_var starter = Feature(kStarter, "Starter");
  w.starter = starter;
  for (int position : {12, 16}) w.clippingFeatures[position] = Feature(kAtomFeature, "C" + std::to_string(position));
  for (int position : {19, 20, 24}) w.sectionFeatures[position] = Feature(kAtomFeature, "S" + std::to_string(position));
  QorBaseUnknown_var sectionedCapture = NewView("VYNCapture");
  QorOMRecorder::SetLabel(sectionedCapture, "SectionedCapture");
  // Position 21 takes a capture instead of an atom feature. It is gathered after S19, just as
  // ClippedCapture comes after C11.
  w.sectionFeatures[21] = sectionedCapture;
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  EXPECT_EQ(Activate(root), S_OK);
  // The section's capture replaced the clipping's: the section's last feature listens to it.
  EXPECT_EQ(Connections(), (std::vector<std::string>{"ConnectTo(S19, SectionedCapture)"}));
  EXPECT_EQ(Gathered(stream),
            (std::vector<std::string>{"F3", "F10", "F11", "F4", "F5", "F2", "F1", "Starter", "Clipping", "C12", "C16",
                                      "C11", "ClippedCapture", "S20", "S24", "S19", "SectionedCapture", "Root.1"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, AClippingAloneConnectsItsCaptureToItsLastFeature) {
  GiveAClipping();
  QorBaseUnknown_var stream;
  EXPECT_EQ(Activate(Root(&stream)), S_OK);
  EXPECT_EQ(Connections(), (std::vector<std::string>{"ConnectTo(C11, ClippedCapture)"}));
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{"C11"}));
  // Without its last feature, nothing is connected.
  World().clippingFeatures.erase(11);
  // The first activation connected C11, so the empty list expected next must not carry that entry
  // over.
  EXPECT_EQ(Activate(Root()), S_OK);
  EXPECT_TRUE(Connections().empty());
}

// The clipping is given as in the test above, where it led to a ConnectTo. With
// QorIVynCaptureAuxiliary on the root no connection is made, and position 14 is gathered before
// position 13.
TEST_F(RootTest, AnAuxiliaryCaptureIsNeverConnected) {
  QorBaseUnknown_var referred = GiveAClipping();
  Double(kRoot, IID_QorIVynCaptureAuxiliary, &CreateBOAQorIVynCaptureAuxiliaryRootTestAuxiliary);
  World().auxiliaryFeatures[11] = referred;
  World().auxiliaryFeatures[13] = Feature(kAtomFeature, "A13");
  World().auxiliaryFeatures[14] = Feature(kAtomFeature, "A14");
  QorBaseUnknown_var stream;
  EXPECT_EQ(Activate(Root(&stream)), S_OK);
  EXPECT_TRUE(Connections().empty());
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{"C11", "A14", "A13"}));
}

TEST_F(RootTest, ARefusedAdditionEndsTheCaptureStepButNotTheActivation) {
  Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
  // With a status atom the root would be gathered as the last part of the capture, so its absence
  // from the traces shows that the step stopped early.
  Double(kRoot, IID_QorIZebUpdateStatusAtom, &CreateDouble<QorIZebUpdateStatusAtom, VynStatusAtomDouble>);
  for (int position : {1, 2, 3, 4, 5, 10, 11})
    World().captureFeatures[position] = Feature(kAtomFeature, "F" + std::to_string(position));
  // Additions are counted from 1: F3 and F10 pass, and the refused third one leaves no trace. The
  // plane's later addition passes again, so one refusal does not block the gatherer.
  World().gathererFailsAt = 3;  // F11
  QorBaseUnknown_var root = Root();
  QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
  EXPECT_EQ(Activate(root), S_OK);
  // Neither the other features nor the root: the plane step comes next.
  EXPECT_EQ(Traces(),
            (std::vector<std::string>{"AddStatusAtom(F3)", "AddStatusAtom(F10)", "AddStatusAtom(" + L(plane) + ")"}));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(RootTest, TheObjectsOnEachPlaneObserveItsPositioningUntilAPlaneHasNoAnnotationSet) {
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var observer = Feature(kObserver, "Observer"), plain = Feature(kPlainFeature, "Plain");
  World().objectsOnPlane.Append(observer);
  World().objectsOnPlane.Append(plain);
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  QorIZebSupportPlaneManager_var manager(root);
  QorIZebSupportPlane_var p1 = manager->AddSupportPlane(nullptr), p2 = manager->AddSupportPlane(nullptr),
                          p3 = manager->AddSupportPlane(nullptr);
  QorBaseUnknown_var father = Feature(kPlaneFather, "PlaneFather");
  // The new father answers with no annotation set, which ends the walk over the planes quietly,
  // with S_OK. By then p2 has been gathered, while p3 is still to come.
  QorFeatObject::Of(p2)->SetFather(father);
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(Traces(), (std::vector<std::string>{"ActivateComponent(" + L(set) + ")",
                                                "AddViewPosObserver(" + L(p1) + ", Observer)"}));
  // The second plane is gathered; the third is never visited.
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), L(p1), L(p2)}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, PlanesThatCannotBeRegisteredAreChecks) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t, QorBaseUnknown* iPlane);
  } const cases[] = {
      {"no gatherer",
       [](RootTest& t, QorBaseUnknown*) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &VynKit::AnswerNothing);
       }},
      {"the gatherer refuses the plane",
       [](RootTest& t, QorBaseUnknown*) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         World().gathererFailsAt = 1;
       }},
      {"a father that knows no annotation set",
       [](RootTest& t, QorBaseUnknown* iPlane) {
         // A plain feature as father is a failure, unlike the kPlaneFather without a set in the
         // test above, which ends the walk with S_OK.
         QorFeatObject::Of(iPlane)->SetFather(t.Feature(kPlainFeature, "F"));
       }},
      {"an annotation set that knows no objects on planes",
       [](RootTest&, QorBaseUnknown*) { g_noObjectsOnPlane = true; }},
      {"a plane without positioning", [](RootTest&, QorBaseUnknown*) { g_noPlanePositioning = true; }},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp and TearDown once around the whole test, so each case swaps the
    // world by hand. Tearing down first matches the SetUp already done, and the last case leaves a
    // world for the framework's own TearDown.
    TearDown();
    SetUp();
    QorBaseUnknown_var root = Root();
    QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
    c.prepare(*this, plane);
    // The annotation set is the planes' only: the root itself shows none.
    QorBaseUnknown_var set = NewAnnotationSet();
    World().planeFatherSet = set;
    // That case has its father from prepare, and replacing it would take the failure away. The
    // name is wrapped in std::string because comparing two const char pointers would compare
    // addresses.
    if (std::string(c.name) != "a father that knows no annotation set")
      QorFeatObject::Of(plane)->SetFather(Feature("RootTestPlaneFatherWithSet", "PlaneFather"));
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
  }
}
