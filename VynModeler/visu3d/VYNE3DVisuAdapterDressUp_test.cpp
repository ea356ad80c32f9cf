// The 3D display adapter's section capping and dress-ups, and the view annotations of a
// capture's core view feature.
#include "VynCaptureDoubles.h"
#include "VynDisplayAdapter.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "frame/QorVynSettings.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "Qor2DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIAnnViewTextFactory.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVisProperties.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebSupportPlane.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisFilter.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorVynSectionDressUp.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// Fixture for the capping tests and, through DressUpTest, for the dress-up tests. It scripts a
// section onto the document's captures, so that a build finds something to cap without any real
// section being set up.
class CappingTest : public AdapterTest {
 protected:
  // The base fixture comes first, since it prepares the document and the adapter; the scripted
  // section must be in place before a test calls BuildRep.
  void SetUp() override {
    AdapterTest::SetUp();
    // A plane section of every capture, with no profile and no extensions.
    m_section.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    // With extensions answered, the capture would no longer be the plain case that the
    // expectations below are written for.
    m_section->script.answersExtensions = false;
  }
  // Undoes SetUp in reverse: the scripted section goes before the base fixture. The variable is
  // unset here too, because an ASSERT that fails inside a loop leaves the test before the next
  // case could change it.
  void TearDown() override {
    m_section.reset();
    unsetenv("QOR_NTOQ_SECTIONING");
    AdapterTest::TearDown();
  }
  // Optional, so that the double starts in SetUp and ends in TearDown at a chosen point, rather
  // than with the construction and destruction of the fixture.
  std::optional<VynScriptedCaptureSection> m_section;
};

// Builds the tree once per case and looks at three things: whether there is a capping, where it
// hangs, and whether the adapter calls its representation complete. The detail view and the
// switched-off setting both expect no capping and still a complete representation, so a missing
// capping alone must not count as unfinished.
TEST_F(CappingTest, ASectionedCaptureShowsTheCappingOfItsSectionResultUnderTheDressUpBag) {
  struct Case {
    int viewType;
    const char* sectioning;  // null: unset
    bool capping;
    bool complete;
  } const cases[] = {
      {9, nullptr, true, true},    // a section view with its capping is complete
      {1, nullptr, true, true},    // any sectioned capture is capped
      {11, nullptr, false, true},  // a detail view without a dress-up of its own shows none
      {9, "0", false, true},       // sectioning off: no capping, and none is asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewType);
    // A null means that the variable is absent, which is not the same as "0": absent leaves the
    // setting at its default, and the first case expects a capping there.
    if (c.sectioning)
      setenv("QOR_NTOQ_SECTIONING", c.sectioning, 1);
    else
      unsetenv("QOR_NTOQ_SECTIONING");
    // The settings have to be reset after the environment changes and before the build, or the
    // build could still work with the value of the previous case.
    QorVynSettings::ResetForTests();
    SetViewType(c.viewType);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    // The capping is borrowed from the adapter: the test compares it but does not release it.
    QorRep* capping = adapter->GetCappingRep();
    EXPECT_EQ(capping != nullptr, c.capping);
    if (capping) {
      // The label of the capture in the name shows that the capping was made from this capture's
      // section result; a dress-up's capping has another name, as the DressUpTest cases show.
      EXPECT_EQ(VynKit::RepName(capping), "capping of " + QorOMRecorder::Label(doc->capture));
      ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
      // Children count from 1, so this asks for the capping to be the first child of the section
      // dress-up bag.
      EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChild(1), capping);
    }
    EXPECT_EQ(adapter->IsRepComplete(), c.complete);
    // ResetRep makes the adapter forget its capping while the test still holds the root. The root
    // is the test's own reference from BuildRep and is released separately below.
    adapter->ResetRep();
    EXPECT_EQ(adapter->GetCappingRep(), nullptr);
    root->Release();
    // Cleared so that the member does not keep a pointer to a released tree if the next case stops
    // early.
    root = nullptr;
  }
}

// Compares the number of live representations before and after an update instead of comparing
// pointers, because a new capping could be given the address of the old one.
TEST_F(CappingTest, ARefreshReplacesTheCappingAndTheSectionResultIsKeptOnce) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(adapter->GetCappingRep(), nullptr);
  // Counted with one complete tree standing. If the update made a second capping and kept the
  // first, the later count would be at least reps + 1.
  const long reps = QorRep::LiveReps();
  // UpdateFilters takes the filters off, resets them and ends in RefreshRep, which is the refresh
  // this test is about.
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  QorRep* capping = adapter->GetCappingRep();
  ASSERT_NE(capping, nullptr);
  EXPECT_TRUE(adapter->GetSectionDressUpRep()->Contains(capping));
  EXPECT_EQ(QorRep::LiveReps(), reps);  // the previous result and its capping went
}

// Adds a dress-up of the capture's own to the scripted section. The capping then has to come from
// one of the dress-up's displays and not from a section result.
class DressUpTest : public CappingTest {
 protected:
  void SetUp() override {
    CappingTest::SetUp();
    // The name given here comes back in the expected representation names, such as "dress-up of
    // DressUp.1 (layout)".
    s_dressUp = QorVynSectionDressUp::Create("DressUp.1");
    // The capture's section gives the dress-up, and no other feature.
    m_priv.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    // The function captures nothing and reads the static member instead. For a position other than
    // 24 it still answers S_OK but leaves oFeature as it was, so the caller sees success without a
    // feature.
    m_priv->script.feature = [](int iPosition, QorBaseUnknown*, QorBaseUnknown_var& oFeature) {
      if (iPosition == 24) oFeature = s_dressUp;
      return S_OK;
    };
  }
  // The order matters: the adapter gives up its capping while the dress-up and the script that
  // hands it out still exist. The check on the adapter covers a SetUp that stopped before making
  // one.
  void TearDown() override {
    if (adapter) adapter->ResetRep();
    m_priv.reset();
    // A static member outlives the fixture object, so without this line the dress-up would stay
    // alive into the next test.
    s_dressUp = QorBaseUnknown_var();
    unsetenv("VYN_QMV_CAPPING_PERFO");
    CappingTest::TearDown();
  }
  // The test bodies are classes derived from this one and cannot reach the private static member,
  // so they get the dress-up through this accessor.
  static QorBaseUnknown_var DressUp() { return s_dressUp; }
  /// The dress-up's display of the plain scene, the layout or the print.
  static QorIVisu_var DisplayOf(bool iInLayoutContext, bool iPrint) {
    // The print flag counts only inside a layout context: DisplayOf(false, true) gives the same
    // plain 3D display as DisplayOf(false, false).
    if (!iInLayoutContext) return QorIVisu_var(VYNI3DVisu_var(DressUp()));
    if (!iPrint) return QorIVisu_var(VYNI3DVisuLayoutContext_var(DressUp()));
    return QorIVisu_var(VYNI3DVisuLayoutContextPrint_var(DressUp()));
  }

 private:
  std::optional<VynScriptedCaptureSectionPriv> m_priv;
  // Static, so that the captureless script function and the static helpers can read it; inline, so
  // that it can be defined inside the class.
  static inline QorBaseUnknown_var s_dressUp;
};

// Runs the three display contexts one after another on the same dress-up. In each, the capping
// must be the very representation held by the matching display, and a refresh must drop that one
// while leaving the other two.
TEST_F(DressUpTest, TheCappingIsTheDressUpsRepresentationOfTheDisplayInUseAndIsUnreferencedAtRelease) {
  struct Case {
    bool inLayoutContext;
    bool print;
    const char* display;
  } const cases[] = {{false, false, "3D"}, {true, false, "layout"}, {true, true, "print"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    // The platform shows every display of the dress-up; the capture's takes the one of its context.
    for (const auto& [inLayout, print] : {std::pair{false, false}, {true, false}, {true, true}})
      ASSERT_NE(DisplayOf(inLayout, print)->GiveRep(), nullptr);
    // Both contexts are set before BuildRep, because they decide which display of the dress-up the
    // build takes its capping from.
    adapter->SetInLayoutContext(c.inLayoutContext);
    adapter->SetPrintContext(c.print);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    QorRep* capping = adapter->GetCappingRep();
    ASSERT_NE(capping, nullptr);
    EXPECT_EQ(VynKit::RepName(capping), std::string("dress-up of DressUp.1 (") + c.display + ")");
    // Pointer equality shows that the capping is shared with the display and is not a second
    // representation with the same name.
    EXPECT_EQ(capping, DisplayOf(c.inLayoutContext, c.print)->GetRep());
    ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
    EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChild(1), capping);
    EXPECT_EQ(Dump().find("capping of"), std::string::npos);  // no section result is run
    // A refresh releases the capping: the display in use forgets its representation, the others not.
    ASSERT_EQ(adapter->RefreshRep(), S_OK);
    for (const auto& [inLayout, print] : {std::pair{false, false}, {true, false}, {true, true}}) {
      // For the layout case {true, false}, the pair {false, false} differs in the first flag and
      // {true, true} in the second, so {true, false} alone is in use and expected to have lost its
      // representation.
      const bool inUse = inLayout == c.inLayoutContext && print == c.print;
      EXPECT_EQ(DisplayOf(inLayout, print)->GetRep() == nullptr, inUse) << inLayout << print;
      // Drops what the unused displays still hold, so that the next case starts from three
      // displays without a representation.
      DisplayOf(inLayout, print)->UnreferenceRep();
    }
    adapter->ResetRep();
    root->Release();
    root = nullptr;
  }
  // Puts the adapter back into the plain scene context it had to leave for the last two cases,
  // before the fixture's TearDown resets it.
  adapter->SetInLayoutContext(false);
  adapter->SetPrintContext(false);
}

// Looks at the dress-up's display after ResetRep. With the setting at "1", a detail capture (11)
// leaves the representation referenced; the same capture without the setting, or a section view
// (9) with it, has it unreferenced.
TEST_F(DressUpTest, TheCappingPerformanceSettingKeepsOnlyADetailCapturesDressUpReferenced) {
  struct Case {
    int viewType;
    const char* perfo;  // null: unset
    bool unreferenced;
  } const cases[] = {{11, "1", false}, {11, nullptr, true}, {9, "1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.viewType) + (c.perfo ? " perfo" : ""));
    if (c.perfo)
      setenv("VYN_QMV_CAPPING_PERFO", c.perfo, 1);
    else
      unsetenv("VYN_QMV_CAPPING_PERFO");
    QorVynSettings::ResetForTests();
    SetViewType(c.viewType);
    QorIVisu_var display = DisplayOf(false, false);
    // The display needs a representation before the build; otherwise finding none after ResetRep
    // would say nothing about who removed it.
    ASSERT_NE(display->GiveRep(), nullptr);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(adapter->GetCappingRep(), nullptr);  // a detail capture with a dress-up of its own is capped
    adapter->ResetRep();
    EXPECT_EQ(adapter->GetCappingRep(), nullptr);
    EXPECT_EQ(display->GetRep() == nullptr, c.unreferenced);
    // In the first case the display still holds its representation at this point, so it is dropped
    // by hand before the next case.
    display->UnreferenceRep();
    root->Release();
    root = nullptr;
  }
}

TEST_F(DressUpTest, OnlyTheCapturesOwnDressUpIsItsSectionDressUp) {
  EXPECT_TRUE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, DressUp()));
  // A second dress-up of the same kind, so the refusal below rests on identity and not on type.
  const QorBaseUnknown_var other = QorVynSectionDressUp::Create();
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, other));
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->capture, QorBaseUnknown_var()));
  // An object without section or clipping has none: only a null dress-up is its own.
  EXPECT_TRUE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->layout, QorBaseUnknown_var()));
  EXPECT_FALSE(VYNE3DVisuAdapter::IsCaptureSectionDressUp(doc->layout, DressUp()));
}

/// A view text made by the annotation services for the capture's core view feature.
QorBaseUnknown_var NewViewText(QorBaseUnknown* iCapture, const char* iText) {
  QorBaseUnknown_var text;
  // The factory is an interface of the core view feature and returns the text through its second
  // argument. The text is not put in the feature's slot here, so it does not yet count as the
  // capture's own.
  QorIAnnViewTextFactory_var(QorCoreTestHooks::CoreViewFeatureOf(iCapture))->CreateViewText(iText, text, 0);
  return text;
}

// Feeds hand-made paths to FindPickedSubPath and compares the element found and the path that
// starts at it. The kinds are tried in an order that depends on the mode, and that order beats the
// position in the path.
TEST_F(DressUpTest, APickedSubPathStartsAtTheElementOfTheFirstKindTheModeLooksFor) {
  const QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  const QorBaseUnknown_var annotation = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr);
  // A null "found" means "expect nothing" in the table below, so an occurrence or a text that was
  // not made would quietly turn its case into a different one.
  ASSERT_TRUE(occurrence && text);
  const QorBaseUnknown_var set = doc->annotationSet, capture = doc->capture, instance = doc->captureInstance;
  // The size counts from the found element to the end of the path. In {set, instance, occurrence},
  // mode 0 finds the occurrence, with 1 element left, and mode 1 the instance, with 2. In the last
  // case no preferred kind matches, so the annotation set at the head is found and all 3 elements
  // remain.
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown_var> path;
    int mode;
    QorBaseUnknown_var found;  // null: none
    int size;
  } const cases[] = {
      {"an occurrence comes before a capture instance", {set, instance, occurrence}, 0, occurrence, 1},
      {"mode 1 looks for the capture instance first", {set, instance, occurrence}, 1, instance, 2},
      {"a section dress-up", {set, capture, DressUp()}, 0, DressUp(), 1},
      {"a view text", {set, capture, text}, 0, text, 1},
      {"a callout", {set, capture, callout}, 0, callout, 1},
      {"mode 2: a positioned annotation", {set, capture, annotation}, 2, annotation, 1},
      {"mode 2 looks for nothing else", {set, capture, callout}, 2, QorBaseUnknown_var(), 0},
      {"a positioned annotation is no picked kind otherwise", {set, capture, annotation}, 0, set, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorPathElement path;
    for (const QorBaseUnknown_var& element : c.path) path.AddChildElement(element);
    QorPathElement* sub = nullptr;
    QorBaseUnknown_var element;
    ASSERT_EQ(adapter->FindPickedSubPath(path, c.mode, sub, element), S_OK);
    // The sub-path belongs to the caller. Holding it from here on frees it as well when a case
    // continues early or an ASSERT leaves the test.
    const std::unique_ptr<QorPathElement> held(sub);
    if (!c.found) {
      EXPECT_EQ(sub, nullptr);
      EXPECT_FALSE(element);
      continue;
    }
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(element);
    // Compares the implementation objects, because two handlers on different interfaces of one
    // object need not be equal as pointers.
    EXPECT_EQ(element->GetImpl(), c.found->GetImpl());
    ASSERT_EQ(sub->GetSize(), c.size);
    EXPECT_EQ(sub->GetElement(1)->GetImpl(), c.found->GetImpl());
    // The sub-path has to keep its tail: it ends at the element the whole path ended at.
    EXPECT_EQ(sub->GetElement(c.size)->GetImpl(), c.path.back()->GetImpl());
  }
}

// Pairs each of the capture's own elements with a stranger of the same kind, so that a test on the
// type alone would fail half of the table. The callout list is then broken in two ways.
TEST_F(DressUpTest, ViewTextsCalloutsAndDressUpsAreDisplayedOnlyWhenTheyAreTheCapturesOwn) {
  QorCoreFeature* feature = QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture));
  ASSERT_NE(feature, nullptr);
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A"), otherText = NewViewText(doc->capture, "B");
  // The capture lists the first callout; the other one is nobody's.
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(doc->capture);
  const QorBaseUnknown_var otherCallout = QorAnn3DAnnotations::CreateCallout(nullptr);
  // The slot makes "A" the capture's view text. "B" came from the same factory and feature but is
  // not in the slot, so it must not be displayed.
  feature->SetSlot("ViewText", text);
  const QorBaseUnknown_var otherDressUp = QorVynSectionDressUp::Create();
  struct Case {
    const char* what;
    QorBaseUnknown_var element;
    bool displayed;
  } const cases[] = {
      {"own dress-up", DressUp(), true},   {"another dress-up", otherDressUp, false},
      {"own view text", text, true},       {"another view text", otherText, false},
      {"a listed callout", callout, true}, {"an unlisted callout", otherCallout, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(adapter->IsElementDisplayed(c.element, QorBaseUnknown_var()), c.displayed);
  }
  // Refusing a stranger is an ordinary answer, so the table must not have logged a check. This
  // also gives the counts below a start at zero.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // Callouts that cannot be listed, or a listed item that is no callout, show nothing.
  feature->SetResult("ListCallouts", E_FAIL);
  EXPECT_FALSE(adapter->IsElementDisplayed(callout, QorBaseUnknown_var()));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  // The listing has to succeed again before the next step; otherwise it would stop at the failure
  // just tested and not reach the item of the wrong kind.
  feature->SetResult("ListCallouts", S_OK);
  // Puts a view text where a callout is expected, so that the list holds an item without the
  // callout interface.
  feature->SetSlot("Callout", otherText);
  EXPECT_FALSE(adapter->IsElementDisplayed(callout, QorBaseUnknown_var()));
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  // Empties both slots, so that the objects made in this test do not stay attached to the feature.
  feature->SetSlot("ViewText", nullptr);
  feature->SetSlot("Callout", nullptr);
}

// DecodeGraphic changes the path in place. Two elements go in, the view and the picked one, and
// the picked one alone must be left.
TEST_F(DressUpTest, APickedDressUpViewTextOrCalloutIsKeptAtTheHeadOfTheDecodedPath) {
  const QorBaseUnknown_var text = NewViewText(doc->capture, "A");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  for (const QorBaseUnknown_var& picked : {DressUp(), text, callout}) {
    SCOPED_TRACE(QorOMRecorder::Label(picked));
    QorPathElement path;
    path.AddChildElement(doc->view1, picked);  // what the platform decoded, above the picked element
    ASSERT_EQ(visu->DecodeGraphic(QorPickPath(), path), S_OK);
    ASSERT_EQ(path.GetSize(), 1);
    EXPECT_EQ(path.GetElement(1)->GetImpl(), picked->GetImpl());
  }
}

TEST_F(DressUpTest, TheRepPathOfTheCapturesDressUpEndsAtItsCapping) {
  QorIVisu_var display = DisplayOf(false, false);
  // Gives the dress-up's 3D display a representation before the build, which then uses it as the
  // capping.
  ASSERT_NE(display->GiveRep(), nullptr);
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  // The tree must be the display's own representation before a representation path is asked for,
  // since that path starts at the root.
  visu->SetVisuRep(root);
  QorRep* capping = adapter->GetCappingRep();
  ASSERT_NE(capping, nullptr);
  QorPathElement path;
  // Adds two elements in one call: the capture and, below it, its dress-up.
  path.AddChildElement(doc->capture, DressUp());
  QorRepPath reps;
  ASSERT_EQ(visu->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 3);
  EXPECT_EQ(reps.GetRep(1), root);
  EXPECT_EQ(reps.GetRep(2), adapter->GetSectionDressUpRep());
  EXPECT_EQ(reps.GetRep(3), capping);
  // Another capture's dress-up has no rep path here.
  QorPathElement other;
  other.AddChildElement(doc->capture, QorVynSectionDressUp::Create());
  QorRepPath none;
  // S_FALSE says that there is nothing to highlight, which is kept apart from an error.
  EXPECT_EQ(visu->BuildHighlightLook(other, none), S_FALSE);
  // Takes the root off the display again before the fixture releases it.
  visu->SetVisuRep(nullptr);
}

// Fixture for the annotations under a capture's core view feature. It gives test annotations a
// scripted 3D display, so that the content of the view-annotations bag can be read back as names.
class ViewAnnotationsTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // The annotations a capture's core view feature aggregates have a 3D display of their own.
    m_visus.script.threeDRep = VynKit::LabelledPoint("rep of ");
    m_visus.AnswerOn(VynVisu::ThreeD, "AdapterTestViewAnnotation");
    feature = QorCoreTestHooks::CoreViewFeatureOf(doc->capture);
    attributes = QorISpecAttrAccess_var(feature);
    ASSERT_TRUE(attributes);
    children = attributes->GetAttrKey("ChildrenList");
    // A fatal failure in SetUp keeps the test body from running, so the tests use these handles
    // without checking them again.
    ASSERT_TRUE(children);
  }
  // The handles on the feature are dropped before the base fixture takes the document down. The
  // scripted displays are cleared last, so they still answer while representations are being
  // released.
  void TearDown() override {
    children = nullptr;
    attributes = nullptr;
    feature = nullptr;
    AdapterTest::TearDown();
    m_visus.Clear();
  }
  /// A new annotation aggregated by the capture's core view feature.
  QorBaseUnknown_var AddAnnotation(const char* iLabel) {
    QorBaseUnknown_var annotation = QorFeatObject::CreateFeature("AdapterTestViewAnnotation", "", iLabel);
    EXPECT_EQ(attributes->SetSpecObject(children, QorISpecObject_var(annotation), 0, 0), S_OK);
    return annotation;
  }
  /// The annotations shown by the view-annotations bag when it lies under the section dress-up bag.
  std::vector<std::string> ViewAnnotations() {
    std::vector<std::string> names;
    QorRep* bag = adapter->GetViewAnnotationsRep();
    QorRep* dressUp = adapter->GetSectionDressUpRep();
    // A missing bag, a bag that hangs elsewhere and an empty bag all come back as an empty list.
    // Tests that expect names therefore check the position in the tree as well.
    if (!bag || !dressUp || !dressUp->Contains(bag)) return names;
    for (int i = 1; i <= bag->GetChildCount(); ++i) names.push_back(VynKit::RepName(bag->GetChild(i)));
    return names;
  }

  QorBaseUnknown_var feature;
  QorISpecAttrAccess_var attributes;
  QorISpecAttrKey_var children;

 private:
  VynVisus m_visus;
};

TEST_F(ViewAnnotationsTest, TheViewAnnotationsBagShowsTheAnnotationsOfTheCapturesCoreViewFeature) {
  const QorBaseUnknown_var first = AddAnnotation("Note.1"), second = AddAnnotation("Note.2");
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ViewAnnotations(), (std::vector<std::string>{"rep of Note.1", "rep of Note.2"}));
  // An annotation that cannot be shown stops the bag, which stays out of the tree, and the build.
  adapter->ResetRep();
  // The pointer is not cleared, because the build just below assigns it again.
  root->Release();
  QorVisuTestSwitches::AddVisuObject.FailAlways();
  root = visu->BuildRep();
  // Reset before the expectations, so that a failing ASSERT cannot leave the switch on for later
  // tests.
  QorVisuTestSwitches::AddVisuObject.Reset();
  EXPECT_EQ(root, nullptr);
  EXPECT_GE(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  ASSERT_NE(adapter->GetSectionDressUpRep(), nullptr);
  // The section dress-up bag itself exists even though the build failed, but nothing half-filled
  // was hung under it.
  EXPECT_EQ(adapter->GetSectionDressUpRep()->GetChildCount(), 0);
}

TEST_F(ViewAnnotationsTest, AnAddedCalloutRebuildsTheViewAnnotationsInPlace) {
  AddAnnotation("Note.1");
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  // Remembered in order to tell a rebuild of the annotations alone from a refresh, which would
  // make a new section dress-up bag.
  QorRep* dressUp = adapter->GetSectionDressUpRep();
  const QorBaseUnknown_var calloutFeature = AddAnnotation("Callout.1");
  const QorBaseUnknown_var callout = QorAnn3DAnnotations::CreateCallout(nullptr);
  // The notification carries the object that received the child first and the child second. The
  // child is a callout, which sends OnChildAdded into its callout branch; the names shown come
  // from the feature's children.
  QorDbiModifyAddChild added(doc->capture, callout);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  EXPECT_EQ(adapter->GetSectionDressUpRep(), dressUp);  // no refresh: the same section dress-up bag
  EXPECT_EQ(ViewAnnotations(), (std::vector<std::string>{"rep of Note.1", "rep of Callout.1"}));
}

TEST_F(ViewAnnotationsTest, AnAnnotationAddedUnderADisplayedSupportPlaneJoinsThePlaneObjects) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  VYNIFilterAccess_var access(doc->capture);
  ASSERT_TRUE(access);
  QorBaseUnknown_var shown = QorFeatObject::CreateFeature("VynSupportPlane");
  QorBaseUnknown_var hidden = QorFeatObject::CreateFeature("VynSupportPlane");
  ASSERT_TRUE(QorIZebSupportPlane_var(shown));
  // Displays one of the two planes, so the table can tell a hidden plane from a displayed one.
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(feature)->AddDisplayedSupportPlane(shown), S_OK);
  struct Case {
    const char* what;
    QorBaseUnknown_var plane;   // the annotation's support plane
    QorBaseUnknown_var object;  // where it was added
    int added;
  } const cases[] = {
      {"under its displayed plane", shown, shown, 1},
      {"under a plane not displayed", hidden, hidden, 0},
      {"elsewhere than under its plane", shown, doc->capture, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew in each case, since the path added by the first case may still be counted in the
    // later ones.
    const int before = access->GetPlaneObjectsFilter()->GetPathCount();
    const QorBaseUnknown_var annotation = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, c.plane);
    QorDbiModifyAddChild added(c.object, annotation);
    // All three cases are answered with 1: an annotation that does not join the plane objects
    // still counts as handled.
    EXPECT_EQ(visu->ModifyRep(added), 1);
    QorVisAnnotation* filter = access->GetPlaneObjectsFilter();
    ASSERT_EQ(filter->GetPathCount(), before + c.added);
    if (c.added) {
      // The capture shown, the plane and the annotation (the plane's PLM reference would come between).
      const std::string path = QorDescribePath(filter->GetPath(filter->GetPathCount()));
      EXPECT_EQ(path, "[" + QorOMRecorder::Label(doc->capture) + ", " + QorOMRecorder::Label(shown) + ", " +
                          QorOMRecorder::Label(annotation) + "]");
    }
  }
}

}  // namespace
