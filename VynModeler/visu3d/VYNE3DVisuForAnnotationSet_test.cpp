/*
 * Checks the 3D display of an annotation set, and of a capture that belongs to it, on a small test
 * document. The fixture makes the document's layout current and takes the set's VYNI3DVisu. A test
 * then sets the session's visualisation mode, builds the set's bag if it needs one, and looks at
 * what sits in that bag and what in the parking bag. Notification routing is checked through the
 * order of the trace points the displays write, so the trace setting must be on and the recorder
 * cleared just before the call.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"

#include "visu3d/VYNE3DVisuForAnnotationSet.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorI3DGeoVisu.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "interfaces/VYNIVisuAccess.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The bag is a raw pointer that the fixture owns, so Build() may run once per test: a second call
// would overwrite the pointer, and TearDown releases only the one it finds there.
class AnnotationSetVisuTest : public VynKitTest {
 protected:
  // The set is presented in the layout before that layout becomes current. If an assertion fails
  // here, the test body is skipped but TearDown still runs, which is why it checks the bag for
  // null.
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    QorIVynPresentationSet_var(doc->layout)->AddPresentedComponent(doc->annotationSet);
    session = QorIVynAnnotationSetSession_var(doc->annotationSet);
    ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(doc->layout)), S_OK);
    visu = VYNI3DVisu_var(doc->annotationSet);
    ASSERT_TRUE(visu);
  }
  // The bag and the handles go before the document they belong to, and the document goes before
  // the base class tears down.
  void TearDown() override {
    if (bag) bag->Release();
    bag = nullptr;
    visu = nullptr;
    session = nullptr;
    product = nullptr;
    doc.reset();
    VynKitTest::TearDown();
  }
  // Finds the concrete display among the set's extensions; the kind check is what makes the
  // static_cast valid. The pointer is borrowed, and null when no such extension is there.
  VYNE3DVisuForAnnotationSet* Visu() {
    for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(doc->annotationSet))
      if (extension->IsAKindOf("VYNE3DVisuForAnnotationSet"))
        return static_cast<VYNE3DVisuForAnnotationSet*>(extension);
    return nullptr;
  }
  // Asked afresh at each call, so it follows the layout context's present representation. Callers
  // do not release it.
  QorRep* LayoutRep() { return VYNI3DVisuLayoutContext_var(doc->layout)->GetRep(); }
  /// Builds the set's representation and hands it to the set's display, as the platform does.
  void Build() {
    bag = visu->BuildRep();
    // A null bag ends Build() only: the calling test goes on, already marked as failed.
    ASSERT_NE(bag, nullptr);
    visu->SetVisuRep(bag);
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  QorIVynAnnotationSetSession_var session;
  VYNI3DVisu_var visu;
  QorRep* bag = nullptr;
};

/// The displays whose modification trace points were written since the last clear, in order
/// ("VYN_NEW_VISU_TRACES" at 4 writes them).
Strings ModifiedDisplays() {
  // A text counts only if it has this head, this tail and at least one character between them; the
  // size check also keeps the tail's offset from wrapping below zero. "QorSysBftier(999,
  // VYNE3DVisuForCapture::ModifyRep)" gives "VYNE3DVisuForCapture".
  const std::string head = "QorSysBftier(999, ", tail = "::ModifyRep)";
  Strings displays;
  for (const std::string& text : QorOMRecorder::Texts("trace"))
    if (text.size() > head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
        text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
      displays.push_back(text.substr(head.size(), text.size() - head.size() - tail.size()));
  return displays;
}

// No mode is set here, so the test also relies on a new session starting in mode 1. Child
// positions count from 1.
TEST_F(AnnotationSetVisuTest, ModeOneShowsTheTreeAndAttachesNoLayout) {
  Build();
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), Visu()->GetRootRep());
  EXPECT_EQ(Visu()->GetAttachedLayoutRep(), nullptr);
  EXPECT_EQ(Visu()->GetParkingBag()->GetChildCount(), 0);
}

TEST_F(AnnotationSetVisuTest, ModeZeroAtTheFirstBuildParksTheTreeAndShowsTheLayout) {
  // Set before Build(), so the first bag must already come out in mode 0, with no earlier display
  // to switch from.
  session->SetVisuMode(0);
  Build();
  VYNE3DVisuForAnnotationSet* set = Visu();
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), LayoutRep());
  EXPECT_TRUE(set->GetParkingBag()->Contains(set->GetRootRep()));
  // Switching modes moves each representation once.
  session->SetVisuMode(1);
  // A switch that added the tree without taking the layout out would leave two children here.
  EXPECT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), set->GetRootRep());
  EXPECT_TRUE(set->GetParkingBag()->Contains(LayoutRep()));
  EXPECT_FALSE(set->GetParkingBag()->Contains(set->GetRootRep()));
  QorDbiModifyVisuMode unchanged(doc->annotationSet, 1);
  // Notifies the mode that is already applied: the answer is still 1 and the bag keeps its child.
  EXPECT_EQ(visu->ModifyRep(unchanged), 1);
  EXPECT_EQ(bag->GetChild(1), set->GetRootRep());
  session->SetVisuMode(0);
  EXPECT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), LayoutRep());
}

TEST_F(AnnotationSetVisuTest, ACurrentLayoutChangeSwapsTheLayoutRepresentation) {
  session->SetVisuMode(0);
  Build();
  // The test compares by address. Without the extra reference the old representation could be
  // freed and the new one created at the same address, which would make the checks below
  // meaningless.
  QorRep* old = LayoutRep();
  old->AddRef();  // kept, to tell it from the new one
  QorBaseUnknown_var other = VynKit::NewLayout();
  QorIVynPresentationSet_var(other)->AddPresentedComponent(doc->annotationSet);
  ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(other)), S_OK);
  QorDbiModifyCurrentLayout changed(doc->annotationSet, other);
  // The notification names the new layout, which the session already holds as current when the
  // display handles it.
  EXPECT_EQ(visu->ModifyRep(changed), 1);
  QorRep* fresh = VYNI3DVisuLayoutContext_var(other)->GetRep();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), fresh);
  EXPECT_FALSE(bag->Contains(old));
  // The replaced representation must leave the parking bag too, or a later mode switch could bring
  // back the former layout.
  EXPECT_FALSE(Visu()->GetParkingBag()->Contains(old));
  old->Release();
  // A removed child is swallowed.
  QorDbiModifyRemoveChild removed(doc->annotationSet, doc->mbdViewInstance);
  EXPECT_EQ(visu->ModifyRep(removed), 1);
}

TEST_F(AnnotationSetVisuTest, ACaptureDrawsNothingItselfAndForwardsByTheConnectSetting) {
  VYNI3DVisu_var capture(doc->capture);
  ASSERT_TRUE(capture);
  // The capture's display has nothing to build in either mode; what it gives out below is borrowed
  // from its layout context.
  EXPECT_EQ(capture->BuildRep(), nullptr);
  // Mode 0: the capture shows its layout context's representation.
  session->SetVisuMode(1);
  EXPECT_EQ(capture->GiveRep(), nullptr);
  session->SetVisuMode(0);
  QorRep* given = capture->GiveRep();
  EXPECT_NE(given, nullptr);
  EXPECT_EQ(given, VYNI3DVisuLayoutContext_var(doc->capture)->GetRep());
  // Without the connect setting a frame change is swallowed, anything else reaches the set's display.
  VynScopedSetting traces("VYN_NEW_VISU_TRACES", "4");
  // Drops what the earlier steps wrote, so the list below holds this one notification only.
  ClearTraces();
  QorZebModifyFrame frame(doc->capture);
  EXPECT_EQ(capture->ModifyRep(frame), 1);
  // The capture writes its trace point before it looks at the setting, so its own name appears
  // even though the frame change goes no further.
  EXPECT_EQ(ModifiedDisplays(), Strings{"VYNE3DVisuForCapture"});
  // With it, every capture instance and the capture's layout context receive it: the instance in the
  // set hands it to the set's display, the instance on the sheet to its layout context.
  VynScopedSetting connect("VYN_VIEW_CONNECT_QMV", "1");
  ClearTraces();
  EXPECT_EQ(capture->ModifyRep(frame), 1);
  // The order is that of the calls: the capture first, then each instance followed by the display
  // it hands over to, and the capture's layout context after the loop. That last entry needs a
  // current layout, which SetUp provides.
  EXPECT_EQ(ModifiedDisplays(),
            (Strings{"VYNE3DVisuForCapture", "VYNE3DVisuForCaptureInstance", "VYNE3DVisuForAnnotationSet",
                     "VYNE3DVisuForCaptureInstance", "VYNE3DVisuLayoutContextForCaptureInstance",
                     "VYNE3DVisuLayoutContextForCapture"}));
}

// ---- paths and picking -----------------------------------------------------------------------------

Strings PathLabels(const QorPathElement& iPath) {
  Strings labels;
  for (int i = 1; i <= iPath.GetSize(); ++i) labels.push_back(QorOMRecorder::Label(iPath.GetElement(i)));
  return labels;
}

TEST_F(AnnotationSetVisuTest, APathEndingAtTheObjectGivesItsOwnRepresentation) {
  Build();
  QorPathElement path;
  path.AddChildElement(doc->layout, doc->annotationSet);
  // Moves the path to its leaf, the annotation set. The layout above it adds nothing: the result
  // is one representation, the set's own bag.
  path.InitToLeafElement();
  QorRepPath reps;
  EXPECT_EQ(visu->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 1);
  EXPECT_EQ(reps.GetRep(1), bag);
}

TEST_F(AnnotationSetVisuTest, ThePickedSubPathIsTheOccurrenceInModeZeroAndTheCaptureInstanceInModeOne) {
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  QorPathElement path;
  path.AddChildElement(doc->annotationSet, doc->captureInstance);
  path.AddChildElement(occurrence);
  QorPathElement* sub = nullptr;
  QorBaseUnknown_var element;
  ASSERT_EQ(Visu()->FindPickedSubPath(path, 0, sub, element), S_OK);
  ASSERT_NE(sub, nullptr);
  // Compares implementations, since handles to different interfaces of one object need not hold
  // the same pointer.
  EXPECT_EQ(element->GetImpl(), occurrence->GetImpl());
  EXPECT_EQ(PathLabels(*sub), Strings{QorOMRecorder::Label(occurrence)});
  ASSERT_EQ(Visu()->FindPickedSubPath(path, 1, sub, element), S_OK);
  EXPECT_EQ(element->GetImpl(), doc->captureInstance->GetImpl());
  // The path is set, capture instance, occurrence. Mode 0 keeps the last one only; mode 1 starts
  // at the capture instance and keeps two.
  EXPECT_EQ(sub->GetSize(), 2);
  delete sub;
}

TEST_F(AnnotationSetVisuTest, ADecodedPickStartsWithTheAnnotationSetAndInOtherModesWithTheInstancesShowingIt) {
  // Places the geometry in the capture, so that mode 1 has an instance of it to name.
  QorBaseUnknown_var geometryInstance =
      VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  const std::string set = QorOMRecorder::Label(doc->annotationSet);
  const std::string instance = QorOMRecorder::Label(doc->captureInstance);
  // Each path starts with a single element, and the decoding puts the others in front of it. In
  // the last case the element itself changes too: the geometry goes in, and set, capture instance
  // and geometry instance come out.
  struct Case {
    int mode;
    bool geometry;
    Strings expected;
  } const cases[] = {
      {0, false, {set, QorOMRecorder::Label(occurrence)}},
      {1, false, {set, instance, QorOMRecorder::Label(occurrence)}},
      {0, true, {set, QorOMRecorder::Label(doc->supplementalGeometry)}},
      {1, true, {set, instance, QorOMRecorder::Label(geometryInstance)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.geometry ? " geometry" : " product"));
    session->SetVisuMode(c.mode);
    QorPathElement path;
    path.AddChildElement(c.geometry ? doc->supplementalGeometry.Get() : occurrence.Get());
    QorPickPath pick;
    // The pick is left empty, so the result comes from the path, the mode and the current capture.
    EXPECT_EQ(visu->DecodeGraphic(pick, path), S_OK);
    EXPECT_EQ(PathLabels(path), c.expected);
  }
  // In mode 0 a path that already holds the annotation set gets nothing more (its top is not doubled).
  session->SetVisuMode(0);
  QorPathElement held;
  held.AddChildElement(doc->annotationSet, occurrence);
  QorPickPath pick;
  EXPECT_EQ(visu->DecodeGraphic(pick, held), S_OK);
  EXPECT_EQ(PathLabels(held), (Strings{set, QorOMRecorder::Label(occurrence)}));
}

TEST_F(AnnotationSetVisuTest, WhatTheDisplayShowsDependsOnTheKindOfElement) {
  QorIZebSupportPlaneManager_var planes(doc->mbdView);
  // Two planes on two views: only this one is added to the capture's displayed planes below, so
  // the pair tells a displayed plane from one that is merely there.
  QorBaseUnknown_var shown(planes->AddSupportPlane(nullptr)->GetImpl());
  QorBaseUnknown_var other = VynKit::NewView("MBDView");
  QorBaseUnknown_var hidden(QorIZebSupportPlaneManager_var(other)->AddSupportPlane(nullptr)->GetImpl());
  QorBaseUnknown_var onCapture = VynKit::PlaceViewRadians(doc->mbdView, doc->capture);
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(doc->capture)->AddDisplayedSupportPlane(shown), S_OK);
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  VYNE3DVisuForAnnotationSet* set = Visu();
  // The geometry's own 3D display withheld.
  auto noGeometryDisplay = VynKit::Refusal("PCCMemVYNSupplementalGeometry", IID_QorI3DGeoVisu);
  struct Case {
    const char* what;
    QorBaseUnknown_var element;
    int viewType;
    bool displayed;
  } const cases[] = {
      {"product occurrence", occurrence, 12, true},
      {"displayed support plane", shown, 12, true},
      {"support plane not displayed", hidden, 12, false},
      {"geometry without 3D display", doc->supplementalGeometryInstance, 12, false},
      {"other element", doc->view1, 12, true},
      {"other element of a note view", doc->view1, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The view type is written on the shared capture and stays there, so each case states its own.
    // The two cases with view1 differ in this value alone: 12 shows the element, 20 does not.
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = c.viewType;
    EXPECT_EQ(set->IsElementDisplayed(c.element, QorBaseUnknown_var()), c.displayed);
  }
}

TEST_F(AnnotationSetVisuTest, AnAddedChildReachesEachCapturesLayoutContextOnce) {
  // The setting must be on: without it this route to the captures' layout contexts is not the one
  // under test.
  VynScopedSetting connect("VYN_VIEW_CONNECT_QMV", "1");
  Build();
  // The current capture is one of the set's captures: it is told once, not twice.
  ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
  // The plane is made before the traces are cleared, so that whatever its creation notifies stays
  // out of the list.
  QorBaseUnknown_var plane(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
  VynScopedSetting traces("VYN_NEW_VISU_TRACES", "4");
  ClearTraces();
  QorDbiModifyAddChild added(doc->annotationSet, plane);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  // Telling the current capture separately from the set's captures would put the layout context in
  // this list twice.
  EXPECT_EQ(ModifiedDisplays(), (Strings{"VYNE3DVisuForAnnotationSet", "VYNE3DVisuLayoutContextForCapture"}));
}

}  // namespace
