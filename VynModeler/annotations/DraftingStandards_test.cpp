// The drafting standard of every object kind, the standard managers and standard-representation
// access, and the standard links, runtime standard and standard switch.
#include "QorCoreComponent.h"
#include "QorDrwRuntimeStandard.h"
#include "QorDrwStandardRep.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxStyleManager.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynStandardManager.h"
#include "QorIVynStandardRuntime.h"
#include "QorIVynStandardSwitchNotifier.h"
#include "QorIVynStdLinkManager.h"
#include "QorIVynStdLinkManagerOwner.h"
#include "QorIZebStandardRepAccess.h"
#include "QorIZebStdModifNotifListeners.h"
#include "QorKBEObjects.h"
#include "VynDraftingTest.h"
#include "frame/QorVynSettings.h"

#include <cstdlib>

namespace {

using Strings = std::vector<std::string>;

/// The standard an object answers, with the result code.
struct Answer {
  HRESULT result;
  QorIRyxStandard_var standard;
};

// Asks through the raw interface pointer so that tests see the result code as well as the
// standard. An object without the interface answers E_NOINTERFACE, which keeps it apart from an
// object that has the interface but fails.
Answer StandardOf(QorBaseUnknown* object) {
  QorIRyxElementWithStandard_var element(object);
  if (!element) return {E_NOINTERFACE, nullptr};
  // Starts as null because GetStandard refuses an output that already holds a standard.
  QorIRyxStandard* raw = nullptr;
  HRESULT hr = element->GetStandard(&raw);
  QorIRyxStandard_var standard(raw);
  // The handle above keeps its own reference, so the one that came with the raw pointer is given
  // back here.
  if (raw) raw->Release();
  return {hr, standard};
}

// Answers "-" for a null standard and for one whose name cannot be read, so tables of cases can
// write "no standard" as plain text.
std::string NameOf(QorIRyxStandard* standard) {
  QorUnicodeString name;
  if (!standard || FAILED(standard->GetStandardName(name))) return "-";
  return name.str();
}

// Takes for granted that the reference offers the stream interface; the handle is used without a
// check.
QorBaseUnknown_var StreamOf(QorBaseUnknown* reference) {
  return QorIVynCoreRefWithStream_var(reference)->GetStreamRep();
}

/// The representation instances under a reference, as labels.
Strings RepInstances(QorBaseUnknown* reference) {
  QorListValQorBaseUnknown_var children;
  QorPLMComponent::Of(reference)->ListChildren(QorPLMCoreType::RepInstance, children);
  return VynKit::Labels(children);
}

// Adds to the drafting fixture the makers of views and annotation sets, and control over the
// environment variable that decides how an annotation set with several representations answers.
class StandardsTest : public VynDraftingTest {
 protected:
  QorBaseUnknown_var MakeView(const char* creationType = nullptr) { return VynKit::NewView(creationType); }
  QorBaseUnknown_var MakeAnnotationSet() { return VynKit::NewAnnotationSet(); }
  /// An annotation set whose single representation instance is one of the standard representation.
  QorBaseUnknown_var MakeAnnotationSetOf(QorBaseUnknown* standardRep) {
    QorBaseUnknown_var set = MakeAnnotationSet();
    // Removes the representation instances the new set comes with, so that the one added below is
    // the only one. The list is collected in full before the first deletion.
    for (const QorBaseUnknown_var& c : RepInstancesOf(set)) m_session->Delete(c);
    QorDrwStandardRep::Instantiate(*m_session, standardRep, set);
    return set;
  }
  QorListValQorBaseUnknown_var RepInstancesOf(QorBaseUnknown* reference) {
    QorListValQorBaseUnknown_var children;
    QorPLMComponent::Of(reference)->ListChildren(QorPLMCoreType::RepInstance, children);
    return children;
  }
  // Null removes the variable, any other value sets it. The settings are reset after each change
  // so that a value read earlier does not outlive it.
  void SetEnv(const char* value) {
    if (value)
      setenv("ActivateStreamOnLayoutAndOnAS", value, 1);
    else
      unsetenv("ActivateStreamOnLayoutAndOnAS");
    QorVynSettings::ResetForTests();
  }
  void TearDown() override {
    // Runs after a failed assertion too, so the variable does not leak into the next test.
    SetEnv(nullptr);
    VynDraftingTest::TearDown();
  }
};

// ---- sheets, views and captures ---------------------------------------------------------------

TEST_F(StandardsTest, ASheetWithoutRuntimeStandardGetsISO) {
  QorBaseUnknown_var sheet = MakeSheet();
  Answer a = StandardOf(sheet);
  EXPECT_EQ(a.result, S_OK);
  // Compares with the catalogue's own object rather than by name: the default has to be that
  // shared object, not an equal copy.
  EXPECT_TRUE(a.standard == QorDrwStandardCatalog::GetStandard("ISO", -1)) << "the one ISO standard object";
  // A catalogue standard is not a standard representation. Both the handle and its implementation
  // are asked, since the two could answer differently.
  EXPECT_FALSE(a.standard->IsAKindOf("VynStandard"));
  EXPECT_FALSE(a.standard->GetImpl()->IsAKindOf("VynStandard"));
  EXPECT_TRUE(QorIRyxStyleManager_var(a.standard));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The runtime's result code decides. S_OK leads to a lookup by name, and E_FAIL means that none is
// set, so ISO is answered. Any other code is invalid, even a success: a forced 2 passes SUCCEEDED,
// yet the sheet answers E_FAIL and logs "standard info invalid". An unknown name such as NOSUCH
// also gives E_FAIL, but without a log line.
TEST_F(StandardsTest, TheRuntimeStandardAnswersAndAnyOtherInfoResultIsInvalid) {
  struct Case {
    const char* what;
    const char* name;  // set as the runtime standard (null: none)
    HRESULT forced;    // forced answer of the runtime (S_OK: not forced)
    HRESULT result;
    const char* standard;
    Strings lines;
  } cases[] = {
      {"runtime ANSI", "ANSI", S_OK, S_OK, "ANSI", {}},
      {"runtime unknown", "NOSUCH", S_OK, E_FAIL, "-", {}},
      {"no runtime: E_FAIL", nullptr, E_FAIL, S_OK, "ISO", {}},
      {"S_FALSE", nullptr, S_FALSE, E_FAIL, "-", {"|standard info invalid"}},
      {"another success", nullptr, 2, E_FAIL, "-", {"|standard info invalid"}},
      {"another failure", nullptr, E_UNEXPECTED, E_FAIL, "-", {"|standard info invalid"}},
  };
  for (const Case& c : cases) {
    // A new sheet for each row, so that neither a name nor a forced result carries over.
    QorBaseUnknown_var sheet = MakeSheet();
    if (c.name) QorIVynStandardRuntime_var(sheet)->SetStandardInfo(c.name, -1);
    // The result is forced on the stream, while the name above is set through the sheet.
    if (c.forced != S_OK) QorDrwRuntimeStandard::ForceInfoResult(StreamOf(sheet), c.forced);
    // Clears after the preparation, so that the lines compared below come from the question alone.
    ClearTraces();
    Answer a = StandardOf(sheet);
    EXPECT_EQ(a.result, c.result) << c.what;
    EXPECT_EQ(NameOf(a.standard), c.standard) << c.what;
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << c.what;
  }
}

TEST_F(StandardsTest, TheStandardRepresentationComesFirst) {
  QorBaseUnknown_var sheet = MakeSheet();
  // The runtime says ISO and the representation ANSI, so the answer shows which of the two was
  // asked first.
  QorIVynStandardRuntime_var(sheet)->SetStandardInfo("ISO", -1);
  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(*m_session, "ANSI");
  QorIVynStandardManager_var manager(sheet);
  ASSERT_EQ(manager->SetVynStandardRep(ansi, true), S_OK);
  // Setting the representation that is already in place changes nothing and says so with S_FALSE.
  EXPECT_EQ(manager->SetVynStandardRep(ansi, false), S_FALSE);
  Answer a = StandardOf(sheet);
  EXPECT_EQ(a.result, S_OK);
  EXPECT_TRUE(a.standard->IsEqual(ansi));
  EXPECT_TRUE(a.standard->IsAKindOf("VynStandard"));
  // Unlike the catalogue's ISO object, a standard that comes from a representation is a
  // VynStandard both as handle and as implementation.
  EXPECT_TRUE(a.standard->GetImpl()->IsAKindOf("VynStandard"));
  QorBaseUnknown_var rep;
  EXPECT_EQ(QorIZebStandardRepAccess_var(sheet)->GetStandardRep(rep), S_OK);
  EXPECT_TRUE(rep->IsEqual(ansi));

  QorBaseUnknown_var view = MakeView();
  QorBaseUnknown_var none;
  // Having no representation is not an error: the result is S_FALSE and the output stays null.
  EXPECT_EQ(QorIZebStandardRepAccess_var(view)->GetStandardRep(none), S_FALSE);
  EXPECT_TRUE(none.IsNull());
  // A sheet or view refuses a null or unsuitable argument with E_INVALIDARG, whereas the manager
  // of an annotation set answers E_UNEXPECTED.
  EXPECT_EQ(QorIVynStandardManager_var(view)->SetVynStandardRep(nullptr, false), E_INVALIDARG);
  EXPECT_EQ(QorIVynStandardManager_var(view)->SetVynStandardRep(sheet, false), E_INVALIDARG)
      << "no standard representation";
}

// Breaks two links on the way from a capture to its standard, one at a time: first the capture's
// link manager owner, then the runtime standard of its stream. Each gives E_FAIL and one check
// line, with no fallback to ISO.
TEST_F(StandardsTest, BrokenLinksGiveNoStandardWithNullHandler) {
  QorBaseUnknown_var view = MakeView("VYNCapture");
  {
    // Lives only in this block, so the capture has its owner again when the second link is broken.
    auto noOwner = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynStdLinkManagerOwner);
    ClearTraces();
    EXPECT_EQ(StandardOf(view).result, E_FAIL);
    EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
  }
  QorOMScopedDouble noRuntime("PCCMemVYNViewStream", IID_QorIVynStandardRuntime, &VynKit::AnswerNothing);
  ClearTraces();
  EXPECT_EQ(StandardOf(view).result, E_FAIL);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
}

// ---- instances ---------------------------------------------------------------------------------

TEST_F(StandardsTest, AnInstanceAnswersExactlyItsReferencesStandardAndResult) {
  struct Case {
    const char* what;
    HRESULT forced;
  } cases[] = {{"ISO", S_OK}, {"invalid info", S_FALSE}};
  for (const Case& c : cases) {
    QorBaseUnknown_var sheet = MakeSheet();
    QorBaseUnknown_var instance = MakeSheetInstance(sheet);
    if (c.forced != S_OK) QorDrwRuntimeStandard::ForceInfoResult(StreamOf(sheet), c.forced);
    Answer ofSheet = StandardOf(sheet);
    Answer ofInstance = StandardOf(instance);
    EXPECT_EQ(ofInstance.result, ofSheet.result) << c.what;
    // Compares the handles themselves, so the instance has to hand out the same object; two null
    // answers count as the same.
    EXPECT_TRUE(ofInstance.standard == ofSheet.standard) << c.what;
  }
  QorBaseUnknown_var view = MakeView("VYNCapture");
  QorBaseUnknown_var captureInstance = VynKit::NewViewInstance(view, MakeSheet());
  EXPECT_TRUE(StandardOf(captureInstance).standard == StandardOf(view).standard);
}

// An output pointer that is not null would lose its reference if it were overwritten, so the call
// refuses it and leaves it untouched. A null output is refused in the same way, which makes two
// check lines for each object.
TEST_F(StandardsTest, AnOutputThatHoldsAStandardIsRefusedAndLeftAsItIs) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var instance = MakeSheetInstance(sheet);
  QorBaseUnknown_var stream = StreamOf(sheet);
  QorIRyxStandard_var iso = QorDrwStandardCatalog::GetStandard("ISO", -1);
  // Instance and stream are both tried because each has to guard its own output.
  for (QorBaseUnknown* object : {instance.Get(), stream.Get()}) {
    QorIRyxStandard* held = iso.Get();
    ClearTraces();
    EXPECT_EQ(QorIRyxElementWithStandard_var(object)->GetStandard(&held), E_UNEXPECTED);
    EXPECT_EQ(held, iso.Get());
    EXPECT_EQ(QorIRyxElementWithStandard_var(object)->GetStandard(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |", "ON POINTER |"}));
  }
  // With its reference link cut, the instance has nothing to ask and answers E_UNEXPECTED.
  QorPLMComponent::Of(instance)->SetReferenceLink(nullptr);
  ClearTraces();
  EXPECT_EQ(StandardOf(instance).result, E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
}

// ---- streams -----------------------------------------------------------------------------------

TEST_F(StandardsTest, AStreamAnswersTheStandardOfTheReferenceThatAggregatesItsOnlyInstance) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIVynStandardRuntime_var(sheet)->SetStandardInfo("ANSI", -1);
  QorBaseUnknown_var stream = StreamOf(sheet);
  Answer a = StandardOf(stream);
  EXPECT_EQ(a.result, S_OK);
  EXPECT_EQ(NameOf(a.standard), "ANSI");

  // A second instance of the same stream, under another sheet, makes the owner ambiguous. The
  // stream then refuses instead of choosing one of them.
  m_session->CreateRepInstance("PCCMemVYNBackgroundViewRepInstance", stream, MakeSheet());
  ClearTraces();
  EXPECT_EQ(StandardOf(stream).result, E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"BOOL IS FALSE|"});
}

// ---- annotation sets ---------------------------------------------------------------------------

TEST_F(StandardsTest, AnAnnotationSetAnswersItsSingleRepresentation) {
  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(*m_session, "ANSI");
  QorBaseUnknown_var set = MakeAnnotationSetOf(ansi);
  // With a single representation the setting makes no difference, so the same answer is expected
  // with the variable unset and set.
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    SetEnv(setting);
    Answer a = StandardOf(set);
    EXPECT_EQ(a.result, S_OK);
    // Checks for null first, so that a missing standard fails the test instead of crashing it.
    EXPECT_TRUE(a.standard && a.standard->IsEqual(ansi)) << (setting ? "set" : "unset");
  }
}

TEST_F(StandardsTest, AnAnnotationSetOfSeveralRepresentationsAnswersItsRootOnlyWithTheSetting) {
  QorBaseUnknown_var iso = QorDrwStandardRep::Create(*m_session, "ISO");
  QorVynCoreAnnotationSetFactory factory;
  // The root gets ANSI while both representations below are ISO, so the name in the answer tells
  // where it came from.
  factory.SetParamStandardRuntime("ANSI", -1);
  QorBaseUnknown_var set = factory.BuildComponent(nullptr, nullptr);
  // Clears out the instances made by the factory, so that the set holds exactly the two added
  // next.
  for (const QorBaseUnknown_var& c : RepInstancesOf(set)) m_session->Delete(c);
  QorDrwStandardRep::Instantiate(*m_session, iso, set);
  // Two instances of one and the same representation already count as several, although they agree
  // on the standard.
  QorDrwStandardRep::Instantiate(*m_session, iso, set);
  ClearTraces();
  EXPECT_EQ(StandardOf(set).result, E_FAIL);
  EXPECT_TRUE(QorOMLog::Errors().empty()) << "no standard, silently";
  // With the variable set, the same set that failed a moment ago answers the standard of its root.
  SetEnv("");
  Answer a = StandardOf(set);
  EXPECT_EQ(a.result, S_OK);
  EXPECT_TRUE(a.standard == QorDrwStandardCatalog::GetStandard("ANSI", -1)) << "the standard of its root";
}

TEST_F(StandardsTest, TheStandardManagerOfAnAnnotationSetReplacesItsRepresentation) {
  QorBaseUnknown_var iso = QorDrwStandardRep::Create(*m_session, "ISO", -1, "ISORep");
  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(*m_session, "ANSI", -1, "ANSIRep");
  QorBaseUnknown_var set = MakeAnnotationSetOf(iso);
  // Names the old instance so that the deletion can be recognised in the trace. Lists are numbered
  // from 1, so this is the first and only one.
  QorOMRecorder::SetLabel(RepInstancesOf(set)[1], "OldRep");
  QorIVynStandardManager_var manager(set);
  ClearTraces();
  // The representation in use is recognised before anything is touched: S_FALSE, and no deletion
  // in the trace.
  EXPECT_EQ(manager->SetVynStandardRep(iso, true), S_FALSE) << "the one it instantiates";
  EXPECT_TRUE(QorOMRecorder::Texts("plm").empty());

  const int before = m_session->Count();
  ASSERT_EQ(manager->SetVynStandardRep(ansi, true), S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("plm"), Strings{"DeleteEntities(OldRep)"}) << "deleted through the transaction";
  QorListValQorBaseUnknown_var after = RepInstancesOf(set);
  ASSERT_EQ(after.Size(), 1);
  // The set holds an instance, not the representation itself, so the comparison goes through the
  // instance's reference.
  EXPECT_TRUE(QorPLMComponent::Of(after[1])->GetReference()->IsEqual(ansi));
  // One instance was made and one deleted, so the session holds as many objects as before.
  EXPECT_EQ(m_session->Count(), before);
  EXPECT_TRUE(StandardOf(set).standard->IsEqual(ansi));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Two refusals that come before any change. A null representation is a logged E_UNEXPECTED; a set
// that already holds two instances gives E_FAIL without a log line, as there is no single one to
// replace.
TEST_F(StandardsTest, TheStandardManagerOfAnAnnotationSetRefusesBadInputBeforeAnyChange) {
  QorBaseUnknown_var iso = QorDrwStandardRep::Create(*m_session, "ISO");
  QorBaseUnknown_var set = MakeAnnotationSetOf(iso);
  QorIVynStandardManager_var manager(set);
  ClearTraces();
  EXPECT_EQ(manager->SetVynStandardRep(nullptr, false), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});

  QorBaseUnknown_var two = MakeAnnotationSetOf(iso);
  QorDrwStandardRep::Instantiate(*m_session, iso, two);
  ClearTraces();
  EXPECT_EQ(QorIVynStandardManager_var(two)->SetVynStandardRep(QorDrwStandardRep::Create(*m_session, "ANSI"), false),
            E_FAIL);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// A replacement first makes the new instance and then deletes the old one, so a failure can come
// at either step. If the deletion fails, the new instance has to be removed again, which shows as
// a Clean of StandardRepInstance.2; if nothing was made, there is nothing to clean and the trace
// stays empty.
TEST_F(StandardsTest, AFailedReplacementLeavesTheAnnotationSetAsItWas) {
  struct Case {
    const char* what;
    QorFailureSwitch* failing;
    bool notAStandard;
    Strings lines;
    Strings plm;
  } cases[] = {
      {"deletion fails",
       &QorDrwTestSwitches::DeleteEntities,
       false,
       {"BOOL IS FALSE|"},
       {"Clean(StandardRepInstance.2)"}},
      {"no transaction",
       &QorDrwTestSwitches::GetCurrentTransaction,
       false,
       {"BOOL IS FALSE|"},
       {"Clean(StandardRepInstance.2)"}},
      {"no new instance",
       &QorDrwTestSwitches::InstantiateRepresentation,
       false,
       {"BOOL IS FALSE|", "ON POINTER |NULL handler"},
       {}},
      {"nothing made",
       &QorDrwTestSwitches::InstantiateRepresentationNull,
       false,
       {"ON POINTER |", "ON POINTER |NULL handler"},
       {}},
      {"not a representation", nullptr, true, {"BOOL IS FALSE|", "ON POINTER |NULL handler"}, {}},
  };
  for (const Case& c : cases) {
    // Each row gets a new session, so the object count below covers only what this row has made.
    m_session = std::make_unique<QorPLMSession>();
    QorBaseUnknown_var iso = QorDrwStandardRep::Create(*m_session, "ISO");
    QorBaseUnknown_var ansi = QorDrwStandardRep::Create(*m_session, "ANSI");
    QorBaseUnknown_var set = MakeAnnotationSetOf(iso);
    const int before = m_session->Count();
    const Strings reps = RepInstances(set);
    if (c.failing) c.failing->FailNext();
    // The text value is a real object but no representation, so it gets past a null check and
    // fails only when it is to be instantiated.
    QorBaseUnknown_var argument = c.notAStandard ? QorBaseUnknown_var(QorKBEValue::MakeText("ANSI")) : ansi;
    // The switch is armed before this and the traces are cleared last, so the expected lines
    // belong to the replacement alone.
    ClearTraces();
    EXPECT_EQ(QorIVynStandardManager_var(set)->SetVynStandardRep(argument, false), E_UNEXPECTED) << c.what;
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << c.what;
    EXPECT_EQ(QorOMRecorder::Texts("plm"), c.plm) << c.what;
    EXPECT_TRUE(m_session->Find(QorPLMComponent::Of(set)->Identifier())) << c.what << ": the annotation set stays";
    // Comparing labels shows that the old instance itself is still there, not merely that the
    // number of instances is right.
    EXPECT_EQ(RepInstances(set), reps) << c.what;
    EXPECT_EQ(m_session->Count(), before) << c.what;
    // The set must still work after the failure: it answers its old standard, ISO.
    EXPECT_TRUE(StandardOf(set).standard->IsEqual(iso)) << c.what;
  }
}

// ---- standard links, runtime standard, standard switch -------------------------------------------

TEST_F(StandardsTest, TheStandardLinksOfAReferenceAreOnItsStreamOfAShapeRepresentationOnItself) {
  QorBaseUnknown_var view = MakeView();
  QorBaseUnknown_var rep = QorIVynStdLinkManagerOwner_var(view)->GetRepWithVynStd();
  EXPECT_TRUE(rep->IsEqual(StreamOf(view)));
  EXPECT_FALSE(rep->IsEqual(view));
  // A shape representation needs no stream to hold its links, so it is its own owner, whereas a
  // view hands out its stream.
  QorBaseUnknown_var shape = m_session->CreateRepReference("PCCMemVYNShapeRep");
  EXPECT_TRUE(QorIVynStdLinkManagerOwner_var(shape)->GetRepWithVynStd()->IsEqual(shape));

  QorIContainer_var container = QorIVynStdLinkManager_var(view)->GetVynStandardFeatCont();
  // The container is the one that also holds the view's features, so the standard links have no
  // container of their own.
  EXPECT_TRUE(container && container->IsEqual(QorCoreTestHooks::FeatContainerOf(view)));
  // Without its stream the view has no place for the links: the answer is null with one check
  // line, and the view is not offered in its place.
  QorCoreTestHooks::RemoveStream(view);
  ClearTraces();
  EXPECT_TRUE(QorIVynStdLinkManagerOwner_var(view)->GetRepWithVynStd().IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
}

TEST_F(StandardsTest, TheRuntimeStandardOfASheetIsItsCoreSheetsAnswerUnchanged) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIVynStandardRuntime_var runtime(sheet);
  QorUnicodeString name;
  // Starts at a value other than the 3 set below, so the later check proves that the number was
  // written.
  int number = 7;
  EXPECT_EQ(runtime->GetStandardInfo(name, number), E_FAIL) << "none yet";
  EXPECT_EQ(runtime->SetStandardInfo("ANSI", 3), S_OK);
  EXPECT_EQ(runtime->GetStandardInfo(name, number), S_OK);
  EXPECT_EQ(name, "ANSI");
  EXPECT_EQ(number, 3);
  QorDrwTestSwitches::SetStandardInfo.FailNext();
  // The core sheet's failure comes through as it is, not turned into another code.
  EXPECT_EQ(runtime->SetStandardInfo("ISO", 1), E_FAIL);

  // Has to be in place before the new sheet is asked. The interface is then missing one level
  // down, and the single question logs two check lines.
  QorOMScopedDouble noRuntime("PCCMemVYNBackgroundViewRep", IID_QorIVynStandardRuntime, &VynKit::AnswerNothing);
  QorBaseUnknown_var other = MakeSheet();
  ClearTraces();
  EXPECT_EQ(QorIVynStandardRuntime_var(other)->GetStandardInfo(name, number), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
}

// The first notification reaches the listeners and is traced once, under the object that switched.
// The second form, with two arguments, leaves them out and so leaves no trace. Both return 1 here.
TEST_F(StandardsTest, TheStandardSwitchTellsTheListenersThenTheAuthoredView) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIZebStdModifNotifListeners_var(sheet)->AddStdModifListener(MakeSheet("L", 1, 1));
  ClearTraces();
  EXPECT_EQ(QorIVynStandardSwitchNotifier_var(sheet)->NotifyStandardSwitch(), 1)
      << "the authored view does not forward";
  EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"NotifyStdModifListeners(Sheet.1)"});
  ClearTraces();
  EXPECT_EQ(QorIVynStandardSwitchNotifier_var(sheet)->NotifyStandardSwitchWith(nullptr, nullptr), 1);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty()) << "the second notification tells no listener";

  // A shape representation has had no listener added, yet its listeners are notified all the same,
  // as the trace shows.
  QorBaseUnknown_var shape = m_session->CreateRepReference("PCCMemVYNShapeRep");
  ClearTraces();
  EXPECT_EQ(QorIVynStandardSwitchNotifier_var(shape)->NotifyStandardSwitch(), 1);
  EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"NotifyStdModifListeners(ShapeRep.1)"});
}

}  // namespace
