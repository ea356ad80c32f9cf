// The uniqueness rule of the instance entry points, and the sheet-instance and
// supplemental-geometry-instance factories.
#include "factories/QorVynFactoriesSupport_test.h"

#include "VynPlmDoubles.h"

#include "QorIPLMNavInstance.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynPLMReference.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "factories/QorVynFactories.h"
#include "factories/QorVynSheetInstFactory.h"
#include "factories/QorVynSupplementalGeometryInstanceFactory.h"
#include "factories/QorVynViewInstFactory.h"

#include <functional>

namespace {
// The entry points report a missing reference with an empty message and an unsuitable parent with
// "NULL handler", so the text tells which argument was refused.
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kPointerEmpty = "ON POINTER |";
const std::string kBoolFalse = "BOOL IS FALSE|";
const std::string kIllegalArgument = "BOOL IS FALSE|Illegal argument";

// The reference must answer QorIVynPLMReference, as the handle is used without a test. The count
// covers all entries in the reference's list, under whatever parent they sit.
int InstanceCount(QorBaseUnknown* iReference) {
  QorListValQorBaseUnknown_var instances;
  QorIVynPLMReference_var(iReference)->ListInstances(instances);
  return instances.Size();
}

}  // namespace

// Holds one component of each kind the instance factories deal with. Layouts and annotation sets
// come in pairs, so a test can show that a reference refused under one parent is still accepted
// under another.
class InstanceFactoriesTest : public FactoriesTest {
 protected:
  void SetUp() override {
    FactoriesTest::SetUp();
    m_layout = NewLayout();
    m_otherLayout = NewLayout();
    m_sheet = NewSheet();
    m_annotationSet = NewAnnotationSet();
    m_otherAnnotationSet = NewAnnotationSet();
    m_mbdView = NewView("MBDView");
    m_capture = NewView("VYNCapture");
    m_mbdCapture = NewView("VYNCapture");
    m_geometry = NewSupplementalGeometry();
    ASSERT_TRUE(m_layout && m_otherLayout && m_sheet && m_annotationSet && m_mbdView && m_capture && m_geometry);
    // The setup itself creates components; their traces must not show up in the event lists the
    // tests compare in full.
    ClearTraces();
  }

  void TearDown() override {
    // The handles are emptied before the base class tears down, because as members they would
    // otherwise still hold their components while it runs.
    for (QorBaseUnknown_var* held : {&m_layout, &m_otherLayout, &m_sheet, &m_annotationSet, &m_otherAnnotationSet,
                                     &m_mbdView, &m_capture, &m_mbdCapture, &m_geometry})
      *held = nullptr;
    FactoriesTest::TearDown();
  }

  QorBaseUnknown_var m_layout, m_otherLayout, m_sheet, m_annotationSet, m_otherAnnotationSet, m_mbdView, m_capture,
      m_mbdCapture, m_geometry;
};

// Each pair is placed once; the second attempt under the same parent is refused without a check
// line, while another parent (or a parent the rule does not test) takes it. The standard test of
// view instances is switched off here: this is the rule of uniqueness alone.
TEST_F(InstanceFactoriesTest, TheUniquenessRuleRefusesASecondInstanceUnderOneParentSilently) {
  VynScopedSetting noStandardTest("ActivateStreamOnLayoutAndOnAS", "1");
  using Entry = std::function<QorBaseUnknown_var(QorBaseUnknown*, QorBaseUnknown*)>;
  // The entry point returns a null factory when it refuses the pair, so it must be tested before
  // the build. A refusal and a failed build both come out as a null handle; the check lines tell
  // them apart.
  Entry sheetInstance = [](QorBaseUnknown* r, QorBaseUnknown* p) -> QorBaseUnknown_var {
    auto f = QorVynFactories::VynSheetInstanceFactory(r, p);
    return f ? f->BuildVynSheetInstance() : QorBaseUnknown_var();
  };
  Entry geometryInstance = [](QorBaseUnknown* r, QorBaseUnknown* p) -> QorBaseUnknown_var {
    auto f = QorVynFactories::VynSupplementalGeometryInstanceFactory(r, p);
    return f ? f->BuildVynSupplementalGeometryInstance() : QorBaseUnknown_var();
  };
  Entry viewInstance = [](QorBaseUnknown* r, QorBaseUnknown* p) -> QorBaseUnknown_var {
    auto f = QorVynFactories::VynViewInstanceFactory(r, p);
    return f ? f->BuildVynViewInstance() : QorBaseUnknown_var();
  };
  // Builds the same kind of instance as the entry above, but through the entry point that also
  // applies the uniqueness rule to a sheet as parent.
  Entry resultViewInstance = [](QorBaseUnknown* r, QorBaseUnknown* p) -> QorBaseUnknown_var {
    auto f = QorVynFactories::RYXResultViewInstanceFactory(r, p);
    return f ? f->BuildVynViewInstance() : QorBaseUnknown_var();
  };
  // The cases run in order on one document: a later case sees what the earlier ones placed.
  struct Case {
    const char* name;
    Entry entry;
    QorBaseUnknown* reference;
    QorBaseUnknown* parent;
    bool firstMade;
    bool secondMade;
    QorBaseUnknown* otherParent;  // takes the reference after the refusal (null: not tried)
  };
  // The order of the rows matters. The result-view row for the MBD view is refused at its first
  // attempt because an earlier row placed that view in the same annotation set. The capture goes
  // on the sheet twice through the view entry point, which does not test that parent, and the
  // result-view entry point then finds it there and refuses.
  const Case cases[] = {
      {"sheet in a layout", sheetInstance, m_sheet, m_layout, true, false, m_otherLayout},
      {"geometry in an annotation set", geometryInstance, m_geometry, m_annotationSet, true, false,
       m_otherAnnotationSet},
      {"geometry under an MBD view: never tested", geometryInstance, m_geometry, m_mbdView, true, true, nullptr},
      {"geometry under a capture: never tested", geometryInstance, m_geometry, m_capture, true, true, nullptr},
      {"MBD view in an annotation set", viewInstance, m_mbdView, m_annotationSet, true, false, m_otherAnnotationSet},
      {"MBD view in a capture", viewInstance, m_mbdView, m_mbdCapture, true, false, nullptr},
      {"MBD view again, result-view entry", resultViewInstance, m_mbdView, m_annotationSet, false, false, nullptr},
      {"capture on a sheet twice", viewInstance, m_capture, m_sheet, true, true, nullptr},
      {"capture already on the sheet, result-view entry", resultViewInstance, m_capture, m_sheet, false, false,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    // Taken anew for each row because rows share references: the geometry already has the two
    // instances of the annotation set row when the MBD view row starts.
    const int instancesBefore = InstanceCount(c.reference);
    EXPECT_EQ(!!c.entry(c.reference, c.parent), c.firstMade);
    EXPECT_EQ(!!c.entry(c.reference, c.parent), c.secondMade);
    EXPECT_TRUE(VynKit::CheckLineTexts().empty());
    // Each attempt that succeeds adds one and a refusal adds nothing. The sheet row adds 1 + 0,
    // the geometry row under the MBD view 1 + 1.
    EXPECT_EQ(InstanceCount(c.reference), instancesBefore + int(c.firstMade) + int(c.secondMade));
    // Tried after the count, so the extra instance does not disturb the comparison above.
    if (c.otherParent) EXPECT_TRUE(c.entry(c.reference, c.otherParent));
  }
  // A capture placed on the sheet through the result-view entry point first is refused there next.
  QorBaseUnknown_var fresh = NewView("VYNCapture");
  EXPECT_TRUE(resultViewInstance(fresh, m_sheet));
  EXPECT_FALSE(resultViewInstance(fresh, m_sheet));
  // The view entry point still accepts the capture, so the refusal belongs to the entry point and
  // not to the sheet.
  EXPECT_TRUE(viewInstance(fresh, m_sheet));
}

TEST_F(InstanceFactoriesTest, AReferenceOfAnotherKindIsNoDuplicateAndABrokenInstanceIsSkipped) {
  // A view given where a sheet is expected is never "already in the layout".
  EXPECT_TRUE(QorVynFactories::VynSheetInstanceFactory(m_capture, m_layout));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  // A listed instance that is no modeler instance is skipped after one line, so a later instance
  // under the parent is still found and the second instance is refused.
  ASSERT_TRUE(NewSheetInstance(m_sheet, m_layout));
  // The foreign component stands for a list entry that does not answer as a modeler instance.
  QorBaseUnknown_var foreign = m_session->CreateForeign("PCCMemForeign");
  QorPLMComponent::Of(m_sheet)->AppendInstanceEntry(foreign);
  QorPLMComponent* sheet = QorPLMComponent::Of(m_sheet);
  // Put the broken entry first: rebuild the list as (foreign, instance).
  QorListValQorBaseUnknown_var instances;
  sheet->ListInstances(instances);
  ASSERT_EQ(instances.Size(), 2);
  // The list counts from 1, so this is the real instance placed first. The handle keeps it alive
  // while it is out of the list; removing and appending it turns (instance, foreign) into
  // (foreign, instance).
  QorBaseUnknown_var instance = instances[1];
  sheet->RemoveInstance(instance);
  sheet->AppendInstanceEntry(instance);
  QorOMLog::Clear();
  // The refusal proves that the search went on past the broken entry, and the single line below is
  // the trace of that skip.
  EXPECT_FALSE(QorVynFactories::VynSheetInstanceFactory(m_sheet, m_layout));
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
}

// A broken entry anywhere in the list is skipped: the search answers from the real instances alone,
// so another parent still takes the reference and a parent holding it refuses a second one.
TEST_F(InstanceFactoriesTest, ABrokenListedInstanceNeverDecidesTheSearch) {
  using Entry = std::function<bool(QorBaseUnknown*, QorBaseUnknown*)>;
  // These entries only request a factory. That runs the search without placing anything, so asking
  // repeatedly does not change the outcome of the next question.
  Entry sheetFactory = [](QorBaseUnknown* r, QorBaseUnknown* p) {
    return !!QorVynFactories::VynSheetInstanceFactory(r, p);
  };
  Entry geometryFactory = [](QorBaseUnknown* r, QorBaseUnknown* p) {
    return !!QorVynFactories::VynSupplementalGeometryInstanceFactory(r, p);
  };
  std::function<bool(QorBaseUnknown*, QorBaseUnknown*)> placeSheet = [this](QorBaseUnknown* r, QorBaseUnknown* p) {
    return !!NewSheetInstance(r, p);
  };
  // Placing the geometry goes through the searching entry point as well and so meets the broken
  // entry; this is why the log is cleared again after the placing.
  std::function<bool(QorBaseUnknown*, QorBaseUnknown*)> placeGeometry = [](QorBaseUnknown* r, QorBaseUnknown* p) {
    auto factory = QorVynFactories::VynSupplementalGeometryInstanceFactory(r, p);
    return factory && factory->BuildVynSupplementalGeometryInstance();
  };
  struct Case {
    const char* name;
    Entry entry;
    std::function<bool(QorBaseUnknown*, QorBaseUnknown*)> place;
    QorBaseUnknown* reference;
    QorBaseUnknown* parent;
    QorBaseUnknown* otherParent;
  } cases[] = {
      {"sheet in a layout", sheetFactory, placeSheet, m_sheet, m_layout, m_otherLayout},
      {"geometry in an annotation set", geometryFactory, placeGeometry, m_geometry, m_annotationSet,
       m_otherAnnotationSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The broken entry goes in before the real instance, so the search has to pass it to find the
    // duplicate.
    QorPLMComponent::Of(c.reference)->AppendInstanceEntry(m_session->CreateForeign("PCCMemForeign"));
    QorOMLog::Clear();
    // Only the broken entry: not there, one line.
    EXPECT_TRUE(c.entry(c.reference, c.parent));
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
    // (broken, instance under the parent): the parent refuses, the other parent takes it; one line
    // per search.
    ASSERT_TRUE(c.place(c.reference, c.parent));
    QorOMLog::Clear();
    EXPECT_FALSE(c.entry(c.reference, c.parent));
    EXPECT_TRUE(c.entry(c.reference, c.otherParent));
    // Two requests, two searches, one skipped entry in each: a refusal and an acceptance log the
    // same line.
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
  }
}

TEST_F(InstanceFactoriesTest, EntryPointsCheckTheirArguments) {
  struct Case {
    const char* name;
    std::function<bool()> made;
    std::string line;
  };
  // Local raw pointers are copied into the lambdas by [=], whereas naming the members would
  // capture the fixture itself. The members keep the components alive meanwhile.
  QorBaseUnknown* layout = m_layout;
  QorBaseUnknown* sheet = m_sheet;
  QorBaseUnknown* geometry = m_geometry;
  QorBaseUnknown* annotationSet = m_annotationSet;
  // Each row has one wrong argument and expects exactly one line. Where the parent is the wrong
  // one, it is a real component of an unsuitable kind and not null.
  const Case cases[] = {
      {"sheet instance, no layout", [=] { return !!QorVynFactories::VynSheetInstanceFactory(sheet, sheet); },
       kNullHandler},
      {"sheet instance, no sheet", [=] { return !!QorVynFactories::VynSheetInstanceFactory(nullptr, layout); },
       kPointerEmpty},
      {"geometry, parent of another kind",
       [=] { return !!QorVynFactories::VynSupplementalGeometryInstanceFactory(geometry, layout); }, kNullHandler},
      {"geometry, no geometry",
       [=] { return !!QorVynFactories::VynSupplementalGeometryInstanceFactory(nullptr, annotationSet); },
       kPointerEmpty},
      {"view, parent holds no views", [=] { return !!QorVynFactories::VynViewInstanceFactory(sheet, layout); },
       kNullHandler},
      {"view, no view", [=] { return !!QorVynFactories::VynViewInstanceFactory(nullptr, sheet); }, kPointerEmpty},
      {"result view, parent holds no views",
       [=] { return !!QorVynFactories::RYXResultViewInstanceFactory(sheet, layout); }, kNullHandler},
      {"result view, no view", [=] { return !!QorVynFactories::RYXResultViewInstanceFactory(nullptr, sheet); },
       kPointerEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    EXPECT_FALSE(c.made());
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{c.line});
  }
}

// The entry points refuse null arguments before a factory exists, so the constructors are called
// directly here.
TEST_F(InstanceFactoriesTest, ConstructorsWithoutReferenceOrParentLogAndBuildNothing) {
  struct Case {
    const char* name;
    std::function<QorBaseUnknown*()> make;
    std::function<QorBaseUnknown_var(QorBaseUnknown*)> build;
  };
  // The constructors give a raw pointer that carries its own reference. The interface handles in
  // the build lambdas are temporary and let go only of what they took themselves, so the factory
  // survives until the Release at the end of the loop.
  const Case cases[] = {
      {"sheet instance", [] { return static_cast<QorBaseUnknown*>(new QorVynSheetInstFactory(nullptr, nullptr)); },
       [](QorBaseUnknown* f) { return QorIVynSheetInstanceFactory_var(f)->BuildVynSheetInstance(); }},
      {"geometry instance",
       [] { return static_cast<QorBaseUnknown*>(new QorVynSupplementalGeometryInstanceFactory(nullptr, nullptr)); },
       [](QorBaseUnknown* f) {
         return QorIVynSupplementalGeometryInstanceFactory_var(f)->BuildVynSupplementalGeometryInstance();
       }},
      {"view instance", [] { return static_cast<QorBaseUnknown*>(new QorVynViewInstFactory(nullptr, nullptr)); },
       [](QorBaseUnknown* f) { return QorIVynViewInstanceFactory_var(f)->BuildVynViewInstance(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    QorBaseUnknown* factory = c.make();
    // Two lines, because the constructor tests both arguments and does not stop at the first.
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kIllegalArgument, kIllegalArgument}));
    QorOMLog::Clear();
    EXPECT_TRUE(!c.build(factory));
    // The build stops at the missing instance, before any wiring, so a single line is logged.
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
    factory->Release();
  }
}

// The event list is compared in full, which fixes the order and also proves the absence of an undo
// entry. The instance is connected to its sheet first, then the layout to the instance, and only
// then is the layout told of its child.
TEST_F(InstanceFactoriesTest, ASheetInstanceIsWiredToItsSheetAndLayoutWithoutUndoEvent) {
  QorBaseUnknown_var instance = NewSheetInstance(m_sheet, m_layout);
  ASSERT_TRUE(instance);
  const std::string si = QorOMRecorder::Label(instance), sheet = QorOMRecorder::Label(m_sheet),
                    layout = QorOMRecorder::Label(m_layout);
  EXPECT_EQ(VynKit::RecordedEvents({"trace", "stream", "modelevent"}),
            (std::vector<std::string>{"connect Connect(" + si + ", " + sheet + ")",
                                      "connect Connect(" + layout + ", " + si + ")",
                                      "notify DispatchModifyAddChild(" + layout + ", " + si + ")"}));
  // The layout's own list must show the instance too; the events alone only show that the calls
  // were made.
  EXPECT_EQ(QorIVynCoreSheetsContainer_var(m_layout)->ListSheetInstances().Size(), 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// The first three events match those of a sheet instance. The fourth tells the undo service about
// the annotation set, the parent that changed, and comes after the wiring is complete.
TEST_F(InstanceFactoriesTest, AGeometryInstanceIsWiredThenTheUndoServiceIsToldOnce) {
  QorIVynSupplementalGeometryInstanceFactory_var factory =
      QorVynFactories::VynSupplementalGeometryInstanceFactory(m_geometry, m_annotationSet);
  ASSERT_TRUE(factory);
  QorBaseUnknown_var instance = factory->BuildVynSupplementalGeometryInstance();
  ASSERT_TRUE(instance);
  const std::string gi = QorOMRecorder::Label(instance), geometry = QorOMRecorder::Label(m_geometry),
                    set = QorOMRecorder::Label(m_annotationSet);
  EXPECT_EQ(
      VynKit::RecordedEvents({"trace", "stream", "modelevent"}),
      (std::vector<std::string>{
          "connect Connect(" + gi + ", " + geometry + ")", "connect Connect(" + set + ", " + gi + ")",
          "notify DispatchModifyAddChild(" + set + ", " + gi + ")", "undo DispatchZebModificationEvent(" + set + ")"}));
  // The rule belongs to the entry point: the same factory builds a second instance.
  EXPECT_TRUE(factory->BuildVynSupplementalGeometryInstance());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// An instance that cannot be wired to its reference and father is a failed build: a check line, a
// null handle, and the instance is taken out of the document again.
TEST_F(InstanceFactoriesTest, AnInstanceThatCannotBeWiredFailsTheBuildAndIsRemoved) {
  // The instance can fail in two ways: it does not offer navigation at all, which logs a null
  // handle, or it offers one whose reads fail, which logs a failed result.
  struct Case {
    const char* name;
    const char* lateType;
    bool navigation;  // a navigation whose every read fails; none when false
    std::vector<std::string> lines;
    bool geometry;
  };
  const Case cases[] = {
      {"sheet instance without navigation",
       "PCCMemVYNSheetInstance",
       false,
       {
           kNullHandler,
       },
       false},
      {"sheet instance whose navigation fails", "PCCMemVYNSheetInstance", true, {kBoolFalse}, false},
      {"geometry instance without navigation", "PCCMemVYNSupplementalGeometryInstance", false, {kNullHandler}, true},
      {"geometry instance whose navigation fails", "PCCMemVYNSupplementalGeometryInstance", true, {kBoolFalse}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    // The recorder is cleared along with the log, since no event at all may be left by the failed
    // build.
    QorOMRecorder::Clear();
    QorBaseUnknown* reference = c.geometry ? m_geometry.Get() : m_sheet.Get();
    QorBaseUnknown* parent = c.geometry ? m_annotationSet.Get() : m_layout.Get();
    const int before = SessionCount(), instances = InstanceCount(reference);
    // Declared outside the inner block, so the doubles are gone before the result and the counts
    // are looked at.
    QorBaseUnknown_var built;
    {
      // Both doubles exist in every row but only one is set up; the type name limits it to the
      // kind of instance the row builds.
      VynScriptedNavInstance failing;
      VynKit::Doubles none;
      if (c.navigation)
        failing.AnswerOn(c.lateType);
      else
        none.Refuse(c.lateType, IID_QorIPLMNavInstance);
      // The factory is used without a null test. This relies on the previous row having removed
      // its instance: one left under the same parent would make the entry point refuse the pair.
      built = c.geometry ? QorVynFactories::VynSupplementalGeometryInstanceFactory(reference, parent)
                               ->BuildVynSupplementalGeometryInstance()
                         : QorVynFactories::VynSheetInstanceFactory(reference, parent)->BuildVynSheetInstance();
    }
    EXPECT_TRUE(!built);
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines);
    // No connection and no notification may appear, so the parent has not been told of a child
    // that is then removed.
    EXPECT_TRUE(VynKit::RecordedEvents({"trace", "stream", "modelevent"}).empty());
    EXPECT_EQ(SessionCount(), before);
    // The session count shows that the component is gone, this one that the reference does not
    // list it any more.
    EXPECT_EQ(InstanceCount(reference), instances);
    if (!c.geometry) EXPECT_EQ(QorIVynCoreSheetsContainer_var(m_layout)->ListSheetInstances().Size(), 0);
  }
}
