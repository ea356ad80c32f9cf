// The test kit builds its document through the core stand-in and drops it cleanly, reads check
// lines back, places views with a named angle unit, and stands doubles in for a scope.
#include "VynTestKit.h"
#include "VynCaptureDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynView.h"
#include "QorMathConstants.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepOccurrence.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynView3DPosition.h"
#include "QorIZebStandardRepAccess.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorPLMIdentifierServices.h"
#include "QorZebPLMComponentsToolbox.h"

#include <cstdlib>
#include <memory>
#include "QorOMRecorder.h"
#include "VynModelerDefinitions.h"

#include <gtest/gtest-spi.h>

namespace {

using Strings = std::vector<std::string>;
using VynKit::Labels;

TEST_F(VynKitTest, TheDocumentHasItsStructureAndBuildingItRecordsNothing) {
  VynTestDocument doc;
  // Checked straight after the build and before the queries below, so that whatever those record
  // cannot be taken for a trace of the construction.
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(Labels(QorIVynCoreSheetsContainer_var(doc.layout)->ListSheetInstances()),
            (Strings{"SheetInstance.1", "SheetInstance.2"}));
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.sheet1)->ListViewInstances()),
            (Strings{"ViewInstance.1", "CaptureInstance.2"}));
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.sheet2)->ListViewInstances()), (Strings{"ViewInstance.2"}));
  // The set has a third child, the supplemental geometry, which the views container leaves out.
  // The plain child list read next has to show it.
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.annotationSet)->ListViewInstances()),
            (Strings{"CaptureInstance.1", "MBDViewInstance.1"}));
  QorListValQorBaseUnknown_var geometries;
  QorIVynPLMReference_var(doc.annotationSet)
      ->ListChildren(VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType(), geometries);
  // The list is asked for with the core type of the supplemental geometry instance, yet the
  // capture and the MBD view are expected in it too: this type does not narrow the children to
  // geometries.
  EXPECT_EQ(Labels(geometries), (Strings{"CaptureInstance.1", "MBDViewInstance.1", "SupplementalGeometryInstance.1"}));

  // One row ties an instance to the two ends it must answer: the reference it instantiates and the
  // father it sits in. The capture on the sheet matters most here, since the same capture is also
  // instantiated in the annotation set, and its father must still be sheet 1.
  struct Link {
    QorBaseUnknown* instance;
    QorBaseUnknown* reference;
    QorBaseUnknown* father;
  } links[] = {{doc.sheetInstance2, doc.sheet2, doc.layout},
               {doc.viewInstance1, doc.view1, doc.sheet1},
               {doc.captureOnSheet, doc.capture, doc.sheet1},
               {doc.mbdViewInstance, doc.mbdView, doc.annotationSet},
               {doc.supplementalGeometryInstance, doc.supplementalGeometry, doc.annotationSet}};
  for (const Link& l : links) {
    QorIVynPLMInstance_var instance(l.instance);
    // A fatal check, because the next lines call through the handler; a null one ends the test
    // here.
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetReference().Get(), l.reference);
    EXPECT_EQ(instance->GetFather().Get(), l.father);
  }
  // The document places this view at a scale other than the builders' default of 1.0, so a scale
  // lost on the way would show. 0.5 is exact in binary, which makes the plain comparison sound.
  EXPECT_EQ(QorIVynCoreViewInstance_var(doc.viewInstance2)->GetScale(), 0.5);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(doc.mbdView), "PCCMemMBDView");
  EXPECT_TRUE(QorIVynCoreFeatContAccess_var(doc.supplementalGeometry)->GetFeatContainer());
}

TEST_F(VynKitTest, DroppingTheDocumentLeavesNothingAlive) {
  // Weak references watch the components without holding them. Ordinary handlers declared out here
  // would keep both alive past the block and spoil the count at the end.
  QorBaseUnknown_WR weakLayout, weakInstance;
  long before = QorOMRuntime::LiveObjects();
  {
    VynTestDocument doc;
    weakLayout = doc.layout;
    weakInstance = doc.supplementalGeometryInstance;
    EXPECT_GT(QorOMRuntime::LiveObjects(), before);
    EXPECT_EQ(QorPLMSession::Current(), &doc.Session());
  }
  // The document went at the closing brace above, so the weak references must be empty and the
  // count back at its starting value, here within the test and not just in the fixture's
  // tear-down.
  EXPECT_TRUE(weakLayout.IsNull());
  EXPECT_TRUE(weakInstance.IsNull());
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before);
}

TEST_F(VynKitTest, TheFixtureStartsWithEverySwitchOff) {
  EXPECT_FALSE(QorCoreTestSwitches::SetOrientation.IsSet());
  QorCoreTestSwitches::SetOrientation.FailAlways();  // reset again by the fixture's end
  VynTestDocument first, second;                     // documents nest: each its own session
  EXPECT_EQ(QorPLMSession::Current(), &second.Session());
  // Each document has two sheets. With both documents alive the answer is 2 and not 4, so a
  // session counts its own components alone. The second document is destroyed first, being
  // declared last.
  EXPECT_EQ(second.Session().CountOf("PCCMemVYNSheet"), 2);
}

TEST_F(VynKitTest, CheckLinesAreReadBackIntoTheirParts) {
  // A line and the parts expected from it. A line that cannot be parsed is expected back whole in
  // the text, with the kind "?" and the number 0.
  struct Case {
    std::string line;
    bool parsed;
    const char* kind;
    const char* text;
    const char* file;
    int number;
  } cases[] = {
      {QorVynFormatCheckLine("ON POINTER ", "NULL handler", "VynModeler/layout/A.cpp", 12), true, "ON POINTER ",
       "NULL handler", "VynModeler/layout/A.cpp", 12},
      {QorVynFormatCheckLine("BOOL IS FALSE", "", "a.cpp", 12345), true, "BOOL IS FALSE", "", "a.cpp", 12345},
      {QorVynFormatCheckLine("", "Illegal arg", "b.cpp", 7), true, "", "Illegal arg", "b.cpp", 7},
      // A text that holds the separators is still cut at the last file part.
      {QorVynFormatCheckLine("K", "a: b [File: c", "d.cpp", 1), true, "K", "a: b [File: c", "d.cpp", 1},
      {QorVynFormatCheckLine(std::string(40, 'k').c_str(), "t", std::string(200, 'p').c_str(), 3), true,
       "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", "t", "", 3},
      // Not check lines, or cut short: kept whole, never read past their end.
      {"", false, "?", "", "", 0},
      {"plain error", false, "?", "plain error", "", 0},
      {">> ASSERTION FAILED ", false, "?", ">> ASSERTION FAILED ", "", 0},
      {">> ASSERTION FAILED KIND", false, "?", ">> ASSERTION FAILED KIND", "", 0},
      {">> ASSERTION FAILED K: text [File: a.cpp:12", false, "?", ">> ASSERTION FAILED K: text [File: a.cpp:12", "", 0},
      {">> ASSERTION FAILED K: text [File: a.cpp].<<", false, "?", ">> ASSERTION FAILED K: text [File: a.cpp].<<", "",
       0},
      {">> ASSERTION FAILED K: text [File: a.cpp:x1].<<", false, "?", ">> ASSERTION FAILED K: text [File: a.cpp:x1].<<",
       "", 0},
      {">> ASSERTION FAILED K [File: a.cpp:1].<<", false, "?", ">> ASSERTION FAILED K [File: a.cpp:1].<<", "", 0},
  };
  for (const Case& c : cases) {
    // For example, the kind "K", the text "a: b [File: c", the file "d.cpp" and the number 1 are
    // formatted into one line, and the parser must give the same four back although the text holds
    // both separators.
    VynCheckLine line = VynKit::ParseCheckLine(c.line);
    EXPECT_EQ(line.parsed, c.parsed) << c.line;
    EXPECT_EQ(line.kind, c.kind) << c.line;
    EXPECT_EQ(line.text, c.text) << c.line;
    // The file is compared just for parsed lines whose row names one. The row with 200 letters p
    // leaves it empty and is checked after the loop.
    if (c.parsed && *c.file) EXPECT_EQ(line.file, c.file) << c.line;
    EXPECT_EQ(line.line, c.number) << c.line;
  }
  // Index 4 is the row with the overlong kind and file, so a row inserted before it shifts this
  // check. Of the 200 letters written, the first 128 are expected back; the kind of 40 letters is
  // cut in the same way.
  EXPECT_EQ(VynKit::ParseCheckLine(cases[4].line).file, std::string(128, 'p'));
}

TEST_F(VynKitTest, TheLogIsReadInTheOrderWritten) {
  const void* none = nullptr;
  // Three failing checks, one of each sort, write the three lines that the rest of the test reads.
  // Their order here is the order expected below.
  VYN_NULL(none, "NULL handler");
  VYN_FALSE(1 == 2, "");
  VYN_FAILED("Illegal arg");
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  // Fatal, since the first element is indexed right after.
  ASSERT_EQ(lines.size(), 3u);
  // The name is searched for within the path, because the directories in front of it can differ
  // from build to build.
  EXPECT_NE(lines[0].file.find("VynTestKit_test.cpp"), std::string::npos) << lines[0].file;
  EXPECT_GT(lines[0].line, 0);
  // Kind and text are joined by a bar. The pointer check's kind ends in a space, the boolean check
  // has an empty text here and the plain failure has an empty kind.
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |NULL handler", "BOOL IS FALSE|", "|Illegal arg"}));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER", "NULL handler"), 0);  // the kind keeps its space
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kBoolFalse), 1);
}

TEST_F(VynKitTest, AnglesArePlacedInTheUnitTheirNameSays) {
  VynTestSession session;
  QorBaseUnknown_var sheet = session.NewSheet(), view = session.NewView();
  QorIVynCoreViewInstance_var degrees(VynKit::PlaceViewDegrees(view, sheet, 10, 20, 90, 2));
  // The same placement as the line above, written in radians: 90 degrees is pi / 2, about 1.5708.
  // Both instances must then hold identical values.
  QorIVynCoreViewInstance_var radians(VynKit::PlaceViewRadians(view, sheet, 10, 20, QorMathPi / 2, 2));
  ASSERT_TRUE(degrees && radians);
  for (QorIVynCoreViewInstance* instance : {degrees.Get(), radians.Get()}) {
    EXPECT_EQ(instance->GetX(), 10);
    EXPECT_EQ(instance->GetY(), 20);
    // The angle is read back in radians whichever builder was used. It may have gone through a
    // conversion, so it is compared with a tolerance of a few last digits, unlike the position and
    // the scale.
    EXPECT_DOUBLE_EQ(instance->GetAngle(), QorMathPi / 2);
    EXPECT_EQ(instance->GetScale(), 2);
  }
}

class KitView : public QorIVynView {
  QOR_DECLARE_CLASS(KitView)
 public:
  // The value the test looks for to know that this class gave the answer.
  int GetFrameVisibility() override { return 42; }
};
QOR_IMPLEMENT_CLASS(KitView, TypeOfClass_StatelessExtension, QorIVynView, "QorVynTestNone")

TEST_F(VynKitTest, ADoubleAnswersWhileItLivesAndHonoursWithheldInterfaces) {
  VynTestSession session;
  // A new component for every question. An object that has once answered keeps its double even
  // after the set is gone, as the scripted test further down shows, so asking the same one again
  // would prove nothing about the late type.
  auto fresh = [&session] { return session.NewForeign("KitTestView"); };
  EXPECT_FALSE(QorIVynView_var(fresh()));
  {
    // The returned object is the scope of the double and has to be kept in a variable; the late
    // type answers until the end of this block.
    auto answering = VynKit::Double<QorIVynView, KitView>("KitTestView");
    QorIVynView_var answered(fresh());
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->GetFrameVisibility(), 42);
    QorBaseUnknown_var withholding = fresh();
    // Withheld before the component is first asked, and for this component alone: the late type
    // itself still has its double.
    VynKit::Withhold(withholding, IID_QorIVynView);
    EXPECT_FALSE(QorIVynView_var(withholding));
  }
  EXPECT_FALSE(QorIVynView_var(fresh()));
  VynKit::Doubles set;
  set.Add<QorIVynView, KitView>("KitTestView");
  EXPECT_TRUE(QorIVynView_var(fresh()));
  set.Clear();
  EXPECT_FALSE(QorIVynView_var(fresh()));
  // The cleared set can be used again. This time it takes an interface away from a real late type,
  // whose views would otherwise answer it.
  set.Refuse("PCCMemVYNView", IID_QorIVynView);
  EXPECT_FALSE(QorIVynView_var(session.NewView()));
}

// What a user's document has beyond its components, as the kit builds it.
TEST_F(VynKitTest, AnAnnotatedProductGivesTheSetAndItsCaptureOneRootOccurrenceAndOneCell) {
  VynTestDocument doc;
  QorBaseUnknown_var product = VynKit::AnnotateNewProduct(doc.annotationSet);
  ASSERT_TRUE(product);
  QorBaseUnknown_var annotated;
  QorOmbLifeCycleRootsBag bag;
  ASSERT_EQ(QorIVynAnnotatedProductAccess_var(doc.annotationSet)->GetAnnotatedProduct(annotated, bag), S_OK);
  EXPECT_EQ(annotated.Get(), product.Get());
  VYNIVisuAccess_var setAccess(doc.annotationSet), captureAccess(doc.capture);
  ASSERT_TRUE(setAccess && captureAccess);
  QorIPLMNavOccurrence_var occurrence = setAccess->GetRootOccurrence();
  ASSERT_TRUE(occurrence);
  // The call hands out a raw pointer with a reference that the caller must give back, hence the
  // release below once the component has been compared. Left out, it would keep a component alive
  // for the fixture's leak check.
  QorIPLMNavReference* reference = nullptr;
  ASSERT_EQ(occurrence->GetOccurrenceReference(&reference), S_OK);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->GetImpl(), product.Get());
  reference->Release();
  // Components are compared through their implementation, since two interface pointers to one
  // component need not be equal.
  EXPECT_EQ(captureAccess->GetRootOccurrence()->GetImpl(), occurrence->GetImpl());
  QorWxnBgndEmbeddedCell* cell = setAccess->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(captureAccess->GetBackgroundEmbeddedCell(), cell);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(VynKitTest, AViewPositionedOnAProductAnswersItsIdentifier) {
  VynTestDocument doc;
  QorBaseUnknown_var product = VynKit::NewProduct();
  for (QorBaseUnknown* view : {doc.view1.Get(), doc.capture.Get(), doc.mbdView.Get()}) {
    SCOPED_TRACE(QorOMRecorder::Label(view));
    VynKit::PositionOnProduct(view, product);
    QorIAdpPLMIdentificator_var id;
    ASSERT_EQ(QorIVynView3DPosition_var(view)->GetPositionReferenceId(id), S_OK);
    ASSERT_TRUE(id);
    // Starts at 0 so that a comparison which succeeds without writing its result cannot pass. The
    // status says that the comparison ran, this flag that the identifiers match.
    unsigned char same = 0;
    EXPECT_EQ(QorPLMIdentifierServices::Compare(id, QorZebPLMComponentsToolbox::GetAdpId(product), same), S_OK);
    EXPECT_EQ(same, 1);
  }
}

TEST_F(VynKitTest, StandardRepresentationsCarryTheirStandardToSetsAndLinkedObjects) {
  VynTestSession session;
  QorBaseUnknown_var ansi = VynKit::NewStandardRep("ANSI");
  ASSERT_TRUE(ansi);
  QorBaseUnknown_var set = VynKit::NewAnnotationSetInStandard(ansi);
  ASSERT_TRUE(set);
  QorIRyxStandard* standard = nullptr;
  ASSERT_EQ(QorIRyxElementWithStandard_var(set)->GetStandard(&standard), S_OK);
  ASSERT_NE(standard, nullptr);
  // The handler takes its own reference before the one received from the call is released. In the
  // opposite order the standard could be freed while still needed.
  QorIRyxStandard_var held(standard);
  standard->Release();
  QorUnicodeString name;
  ASSERT_EQ(held->GetStandardName(name), S_OK);
  EXPECT_EQ(name.str(), "ANSI");
  QorBaseUnknown_var view = session.NewView();
  VynKit::LinkStandardRep(view, ansi);
  QorBaseUnknown_var linked;
  ASSERT_EQ(QorIZebStandardRepAccess_var(view)->GetStandardRep(linked), S_OK);
  EXPECT_EQ(linked.Get(), ansi.Get());
}

TEST_F(VynKitTest, AScopedSettingIsRestoredAtItsEnd) {
  ::setenv("VYN_KIT_TEST_SETTING", "before", 1);
  {
    VynScopedSetting changed("VYN_KIT_TEST_SETTING", "during");
    EXPECT_STREQ(std::getenv("VYN_KIT_TEST_SETTING"), "during");
    // This scope saves "during" and is destroyed first, putting it back; then the outer one
    // restores "before". The order of declaration is what makes the nesting come out right.
    VynScopedSetting unset("VYN_KIT_TEST_SETTING", nullptr);
    EXPECT_EQ(std::getenv("VYN_KIT_TEST_SETTING"), nullptr);
  }
  EXPECT_STREQ(std::getenv("VYN_KIT_TEST_SETTING"), "before");
  ::unsetenv("VYN_KIT_TEST_SETTING");
}

// A stub answers every operation neutrally; its double overrides only what the test needs.
class KitOccurrenceStub : public QorIPLMNavOccurrence {
  VYN_STUB_OPERATIONS(QorIPLMNavOccurrence)
};
class KitOccurrence : public KitOccurrenceStub {
  QOR_DECLARE_CLASS(KitOccurrence)
 public:
  // Succeeds and leaves the list as it came, where the stub's own version would report that it is
  // not implemented.
  HRESULT ListRepOccurrences(QorListPtrQorIPLMNavRepOccurrence&) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(KitOccurrence, TypeOfClass_StatelessExtension, QorIPLMNavOccurrence, "QorVynTestNone")

TEST_F(VynKitTest, AStubbedDoubleAnswersNeutrallyButForWhatItOverrides) {
  VynTestSession session;
  auto occurrences = VynKit::Double<QorIPLMNavOccurrence, KitOccurrence>("KitTestOccurrence");
  QorIPLMNavOccurrence_var occurrence(session.NewForeign("KitTestOccurrence"));
  ASSERT_TRUE(occurrence);
  QorListPtrQorIPLMNavRepOccurrence reps;
  EXPECT_EQ(occurrence->ListRepOccurrences(reps), S_OK);
  EXPECT_FALSE(occurrence->GetOccurrenceInstance());
  // A marker that is not null and is compared but not dereferenced. It shows that the stubbed
  // operation returns its error without writing to the output argument, not even a null.
  QorIPLMNavReference* untouched = reinterpret_cast<QorIPLMNavReference*>(&reps);
  QorIPLMNavReference* reference = untouched;
  EXPECT_EQ(occurrence->GetOccurrenceReference(&reference), E_NOTIMPL);
  EXPECT_EQ(reference, untouched);
}

// The fixture run by hand, to see what its tear-down reports.
class Probe : public VynKitTest {
 public:
  using VynKitTest::SetUp;
  using VynKitTest::TearDown;
  // Pure virtual in the base class, so a body is needed before the fixture can be created by hand.
  void TestBody() override {}
};

// The sheet is made after the probe has taken its count and is still held when the probe tears
// down, so that tear-down must report it. On return the handle goes before the session, and the
// real fixture around the test finds nothing left.
void LeaveASheetAliveAtTearDown() {
  Probe probe;
  probe.SetUp();
  auto session = std::make_unique<VynTestSession>();
  QorBaseUnknown_var sheet = session->NewSheet();
  probe.TearDown();
}

TEST_F(VynKitTest, AComponentLeftAliveFailsTheTearDownAndSwitchesAreResetAtIt) {
  // Passes on exactly one non-fatal failure holding this text, so the probe's other leak checks
  // must stay quiet.
  EXPECT_NONFATAL_FAILURE(LeaveASheetAliveAtTearDown(), "components were left alive");
  Probe probe;
  probe.SetUp();
  // Set after the probe's set-up, so it can be found off below just because the tear-down reset
  // it.
  QorCoreTestSwitches::SetOrientation.FailAlways();
  probe.TearDown();
  EXPECT_FALSE(QorCoreTestSwitches::SetOrientation.IsSet());
}

// Gives -1 when the object does not answer the interface or the call fails, a value apart from the
// scripted 2 and 3 and the default 1.
int SectionTypeOf(const QorBaseUnknown_var& iObject) {
  QorIVynCaptureSection_var section(iObject);
  int type = 0;
  if (!section || section->GetSectionType(type) != S_OK) return -1;
  return type;
}

TEST_F(VynKitTest, AScriptedDoubleFollowsTheLatestScriptAndTheEarlierOneOnceTheLatestGoes) {
  VynTestSession session;
  // Declared outside the block so that the objects outlive both sets.
  QorBaseUnknown_var first, second;
  {
    VynScriptedCaptureSection outer({"QorVynTestScripted"});
    outer.script.type = 2;
    {
      // Names no late type: the double comes from the outer set, yet it answers 3, because it
      // follows the script made last and not the set that installed it.
      VynScriptedCaptureSection inner;
      inner.script.type = 3;
      first = session.NewForeign("QorVynTestScripted");
      EXPECT_EQ(SectionTypeOf(first), 3);
    }
    EXPECT_EQ(SectionTypeOf(first), 2) << "the object keeps its double, which follows the script left";
    second = session.NewForeign("QorVynTestScripted");
    EXPECT_EQ(SectionTypeOf(second), 2);
  }
  EXPECT_EQ(SectionTypeOf(session.NewForeign("QorVynTestScripted")), -1) << "no double once the sets are gone";
  // The first object still has the double it got inside the block. With no script left it falls
  // back to 1, whereas the new object above finds no double.
  EXPECT_EQ(SectionTypeOf(first), 1) << "an unscripted double answers its defaults";
}

}  // namespace
