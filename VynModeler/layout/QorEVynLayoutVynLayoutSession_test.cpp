// The layout session: current sheet with its loading and notification, current annotation set,
// displayed sheets, sheet state and display mode.
#include "VynLayoutDoubles.h"

#include "QorAdpTestSwitches.h"
#include "QorCoreContentLoading.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "interfaces/QorIVynSheetsContainer.h"

#include <gtest/gtest.h>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

// Gives each test a fresh layout with two sheets, each placed in it by one instance. The creation
// order matters, because expected texts name objects by labels such as Layout.1 and
// SheetInstance.2; a layout or instance created earlier would shift the numbers.
class LayoutSessionTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    layout = NewLayout();
    sheet1 = NewSheet();
    sheet2 = NewSheet();
    sheetInstance1 = NewSheetInstance(sheet1, layout);
    sheetInstance2 = NewSheetInstance(sheet2, layout);
  }
  void TearDown() override {
    // The handlers are emptied first, so the fixture holds no object when the base tears down its
    // session.
    for (QorBaseUnknown_var* h : {&layout, &sheet1, &sheet2, &sheetInstance1, &sheetInstance2}) *h = nullptr;
    VynLayoutSessionTest::TearDown();
  }
  // Asks the layout for the interface anew. Tests may call it several times on one layout and
  // still meet the same state, since that state lives in the layout's extension.
  QorIVynLayoutSession_var SessionOf(QorBaseUnknown* iLayout) { return QorIVynLayoutSession_var(iLayout); }
  static QorIVynSheetInstance_var SI(QorBaseUnknown* iSheetInstance) {
    return QorIVynSheetInstance_var(iSheetInstance);
  }
  static QorIVynAnnotationSet_var AS(QorBaseUnknown* iSet) { return QorIVynAnnotationSet_var(iSet); }
  static std::string Label(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }
  QorBaseUnknown_var layout, sheet1, sheet2, sheetInstance1, sheetInstance2;
};

// ---- current sheet -----------------------------------------------------------------------------------

TEST_F(LayoutSessionTest, ChangingTheCurrentSheetStoresItResetsTheStateAndTellsTheLayout) {
  QorIVynLayoutSession_var session = SessionOf(layout);
  ASSERT_TRUE(session);
  EXPECT_FALSE(session->GetCurrentSheet());
  EXPECT_EQ(session->GetSheetState(), 0);
  // Any value other than the initial 0 will do: it lets a reset be told from a state that was
  // never touched.
  session->SetSheetState(7);
  session->SetCurrentSheet(SI(sheetInstance2));
  EXPECT_EQ(session->GetCurrentSheet()->GetImpl(), sheetInstance2.Get());
  EXPECT_EQ(session->GetSheetState(), 0);
  // The change is checked twice: as the modification with its new sheet instance, and as the
  // dispatch call made on the layout.
  EXPECT_EQ(Notifications(), Strings{"QorDbiModifyCurrentSheet(Layout.1, SheetInstance.2)"});
  EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"DispatchNotification(Layout.1, QorDbiModifyCurrentSheet)"});
  // The same sheet again: nothing at all, and the state stays.
  session->SetSheetState(7);
  session->SetCurrentSheet(SI(sheetInstance2));
  EXPECT_EQ(session->GetSheetState(), 7);
  EXPECT_EQ(Notifications().size(), 1u);
  // Null: stored, state reset, still announced.
  session->SetCurrentSheet(QorIVynSheetInstance_var());
  EXPECT_FALSE(session->GetCurrentSheet());
  EXPECT_EQ(session->GetSheetState(), 0);
  EXPECT_EQ(Notifications(), (Strings{"QorDbiModifyCurrentSheet(Layout.1, SheetInstance.2)",
                                      "QorDbiModifyCurrentSheet(Layout.1, null)"}));
  // Null again is the current one: nothing.
  session->SetCurrentSheet(QorIVynSheetInstance_var());
  // Still 2, because null equals the empty current sheet and the setter returns before it
  // dispatches.
  EXPECT_EQ(Notifications().size(), 2u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// No bag provider is created here, so the setter skips the load but stores and announces the sheet
// as usual.
TEST_F(LayoutSessionTest, WithoutTheSessionBagNothingIsLoaded) {
  StoreInDatabase({sheetInstance2, sheet2});
  // Without this the sheet could count as loaded although nothing had opened it.
  QorCoreContentLoading::UnloadContent(sheet2);
  SessionOf(layout)->SetCurrentSheet(SI(sheetInstance2));
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_FALSE(QorCoreContentLoading::IsContentLoaded(sheet2));
  EXPECT_EQ(Notifications().size(), 1u);
}

TEST_F(LayoutSessionTest, TheSessionBagReceivesTheContentOfTheNewCurrentSheetBeforeTheNotification) {
  VynSessionBagProvider provider;
  StoreInDatabase({sheetInstance2, sheet2}, false);
  QorCoreContentLoading::UnloadContent(sheet2);
  SessionOf(layout)->SetCurrentSheet(SI(sheetInstance2));
  Strings events;
  // Keeps only the opens and notifications, in recorded order, since their relative order is what
  // the test is about.
  for (const QorOMEvent& e : QorOMRecorder::Events())
    if (e.kind == "open" || e.kind == "notify") events.push_back(e.ToString());
  // The sheet instance is opened first, then the content of its sheet, and only then is the layout
  // told, so a viewer reacting to the notification finds the content in memory.
  EXPECT_EQ(events, (Strings{"open CompleteAndOpen(SheetInstance.2; mode 5; Authoring)", "open LoadContent(Sheet.2)",
                             "notify DispatchNotification(Layout.1, QorDbiModifyCurrentSheet)"}));
  EXPECT_TRUE(QorCoreContentLoading::IsContentLoaded(sheet2));
  EXPECT_TRUE(provider.Bag().Contains(sheetInstance2));
  EXPECT_TRUE(provider.Bag().Contains(sheet2));
  // A sheet whose content is in memory is not opened again.
  SessionOf(layout)->SetCurrentSheet(SI(sheetInstance1));
  // The count stays at the 2 opens of the first change, as sheet1 was never unloaded.
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 2u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSessionTest, AFailedLoadIsNotReportedAndTheNotificationStillGoes) {
  VynSessionBagProvider provider;
  QorCoreContentLoading::UnloadContent(sheet2);  // never stored: cannot be opened
  SessionOf(layout)->SetCurrentSheet(SI(sheetInstance2));
  EXPECT_EQ(SessionOf(layout)->GetCurrentSheet()->GetImpl(), sheetInstance2.Get());
  // One open is tried, against two in a successful load, and nothing enters the bag. The setter
  // does not look at the outcome, so the sheet is current, the layout is told and no error is
  // logged.
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 1u);
  EXPECT_EQ(Notifications(), Strings{"QorDbiModifyCurrentSheet(Layout.1, SheetInstance.2)"});
  EXPECT_EQ(provider.Bag().Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSessionTest, AProviderWithoutBagLetsTheLoaderUseItsOwn) {
  // The argument false gives a provider that is found but has no bag. The setter still calls the
  // loader, so the sheet gets loaded while the provider's bag stays at size 0.
  VynSessionBagProvider provider(false);
  StoreInDatabase({sheetInstance2, sheet2});
  QorCoreContentLoading::UnloadContent(sheet2);
  SessionOf(layout)->SetCurrentSheet(SI(sheetInstance2));
  EXPECT_TRUE(QorCoreContentLoading::IsContentLoaded(sheet2));
  EXPECT_EQ(provider.Bag().Size(), 0);
}

// Making the session configures its loader, which asks for two parameter objects, the layout side
// first and the sheet side second. Each one that fails logs a null handler check, yet the session
// itself is made.
TEST_F(LayoutSessionTest, WithoutAuthoringParametersTheSessionLoaderStaysUnconfigured) {
  VynSessionBagProvider provider;
  StoreInDatabase({sheetInstance2, sheet2});
  QorCoreContentLoading::UnloadContent(sheet2);
  struct Case {
    const char* name;
    int failures;  // of the two parameter objects asked at creation, in order
    int checks;
    const char* rulesAndParameters;  // of the sheet side
    bool loaded;
  };
  // With 1 failure only the layout side goes without, so the sheet side still opens with mode 5
  // and Authoring and the content is loaded. With 2 failures the sheet side has neither rules nor
  // parameters and the content stays unloaded.
  const Case cases[] = {{"layout side", 1, 1, "mode 5; Authoring", true}, {"both sides", 2, 2, "none; none", false}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorOMRecorder::Clear();
    // Each case needs its own layout, because a loader is configured only once, when the session
    // extension is made.
    QorBaseUnknown_var aLayout = NewLayout();
    QorBaseUnknown_var anInstance = NewSheetInstance(sheet2, aLayout);
    StoreInDatabase({anInstance});
    // Both cases place sheet2, and the first leaves it loaded; unless it is unloaded again, the
    // second could not show that loading failed.
    QorCoreContentLoading::UnloadContent(sheet2);
    // Must come before SessionOf, which creates the extension and so uses up the failures.
    QorAdpTestSwitches::Authoring.FailNext(c.failures);
    QorIVynLayoutSession_var session = SessionOf(aLayout);
    ASSERT_TRUE(session) << c.name;  // made in every case
    EXPECT_EQ(CheckLines(kNullHandler), c.checks) << c.name;
    session->SetCurrentSheet(SI(anInstance));
    // Only the first open is compared, since it is the one whose text carries the rules and
    // parameters.
    EXPECT_EQ(QorOMRecorder::Texts("open").front(),
              "CompleteAndOpen(" + Label(anInstance) + "; " + c.rulesAndParameters + ")")
        << c.name;
    EXPECT_EQ(QorCoreContentLoading::IsContentLoaded(sheet2), c.loaded) << c.name;
  }
}

TEST_F(LayoutSessionTest, TheCurrentSheetIsHeldWeakly) {
  QorIVynLayoutSession_var session = SessionOf(layout);
  QorBaseUnknown_var extra = NewSheetInstance(sheet1, layout);
  session->SetCurrentSheet(SI(extra));
  // Drops the notification of the change itself, so the empty list at the end speaks for the
  // deletion alone.
  ClearNotifications();
  ASSERT_EQ(Session().Delete(extra), S_OK);
  // With the test's own handler gone as well, only a strong reference inside the session could
  // still yield the instance.
  extra = nullptr;
  EXPECT_FALSE(session->GetCurrentSheet());
  EXPECT_TRUE(Notifications().empty());
}

// ---- current annotation set ----------------------------------------------------------------------

TEST_F(LayoutSessionTest, AnAnnotationSetPresentingTheLayoutBecomesCurrentAndIsAnnounced) {
  VynAnnotationSetNeighbours neighbours;
  QorBaseUnknown_var set = NewAnnotationSet();
  // The set presents another layout before this one, so the test passes only if the whole list is
  // searched and not just its first entry.
  QorBaseUnknown_var otherLayout = NewLayout();
  Present(otherLayout, set);
  Present(layout, set);
  QorIVynLayoutSession_var session = SessionOf(layout);
  EXPECT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_EQ(session->GetCurrentAnnotationSet()->GetImpl(), set.Get());
  // This notification names the layout alone, while the one for the current sheet also names the
  // new instance.
  EXPECT_EQ(Notifications(), Strings{"QorDbiModifyCurrentAnnotationSet(Layout.1)"});
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            Strings{"DispatchNotification(Layout.1, QorDbiModifyCurrentAnnotationSet)"});
  // The same set: nothing.
  EXPECT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_EQ(Notifications().size(), 1u);
  // Null clears and is announced; null again sends nothing.
  EXPECT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var()), S_OK);
  EXPECT_FALSE(session->GetCurrentAnnotationSet());
  EXPECT_EQ(Notifications().size(), 2u);
  EXPECT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var()), S_OK);
  EXPECT_EQ(Notifications().size(), 2u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSessionTest, ASetThatDoesNotPresentTheLayoutIsRefusedAndTheCurrentOneStays) {
  VynAnnotationSetNeighbours neighbours;
  QorBaseUnknown_var current = NewAnnotationSet();
  Present(layout, current);
  QorIVynLayoutSession_var session = SessionOf(layout);
  // Starts from an accepted set, so that each refusal below can be seen to leave it current.
  ASSERT_EQ(session->SetCurrentAnnotationSet(AS(current)), S_OK);
  QorBaseUnknown_var elsewhere = NewAnnotationSet();
  Present(NewLayout(), elsewhere);
  QorBaseUnknown_var nowhere = NewAnnotationSet();
  // This set does present the layout, so its refusal can come only from the listing call that is
  // made to fail.
  QorBaseUnknown_var unlisted = NewAnnotationSet();
  Present(layout, unlisted);
  struct Case {
    const char* name;
    QorBaseUnknown* set;
    HRESULT listing;
    HRESULT result;
    const char* fragment;
  };
  // A listing that works but is empty or lacks this layout is an ordinary refusal: E_FAIL and
  // nothing logged. Only a listing call that itself fails gives E_UNEXPECTED, with one check line.
  const Case cases[] = {{"presented elsewhere", elsewhere, S_OK, E_FAIL, nullptr},
                        {"presented nowhere", nowhere, S_OK, E_FAIL, nullptr},
                        {"listing fails", unlisted, E_FAIL, E_UNEXPECTED, kBoolFalse}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    ClearNotifications();
    VynAnnotationSetNeighbours::SetListingResult(c.listing);
    EXPECT_EQ(session->SetCurrentAnnotationSet(AS(c.set)), c.result) << c.name;
    EXPECT_EQ(session->GetCurrentAnnotationSet()->GetImpl(), current.Get()) << c.name;
    EXPECT_TRUE(Notifications().empty()) << c.name;
    EXPECT_EQ(QorOMLog::Errors().size(), c.fragment ? 1u : 0u) << c.name;
    if (c.fragment) EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
  }
}

TEST_F(LayoutSessionTest, ASetThatCannotTellItsPresentationsIsUnexpected) {
  // With these arguments the set gives no handler to ask for its presentations. Although Present
  // names the layout, the setter stops at its null check and logs one line.
  VynAnnotationSetNeighbours neighbours(false, false);
  QorBaseUnknown_var set = NewAnnotationSet();
  Present(layout, set);
  EXPECT_EQ(SessionOf(layout)->SetCurrentAnnotationSet(AS(set)), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_FALSE(SessionOf(layout)->GetCurrentAnnotationSet());
  EXPECT_TRUE(Notifications().empty());
}

// ---- displayed sheets, sheet state, display mode ---------------------------------------------------

TEST_F(LayoutSessionTest, DisplayedSheetsMustBelongToTheLayoutAndAreKeptUpToTheFirstStranger) {
  // Places the same sheet1, but in another layout: what counts is whether the instance belongs to
  // the layout, not which sheet it places.
  QorBaseUnknown_var stranger = NewSheetInstance(sheet1, NewLayout());
  struct Case {
    const char* name;
    std::vector<QorBaseUnknown*> given;
    HRESULT result;
    Strings kept;
    // Null handler checks expected from setting and reading back together.
    int checks;
  };
  const Case cases[] = {
      {"all of the layout", {sheetInstance2, sheetInstance1}, S_OK, {"SheetInstance.2", "SheetInstance.1"}, 0},
      {"second is a stranger", {sheetInstance1, stranger, sheetInstance2}, E_FAIL, {"SheetInstance.1"}, 0},
      {"null skipped", {nullptr, sheetInstance2}, S_OK, {"SheetInstance.2"}, 1},
      {"empty", {}, S_OK, {}, 0},
  };
  // One session serves all cases, so each also shows that a new list replaces the old: the empty
  // case ends with none, although the case before it kept SheetInstance.2.
  QorIVynLayoutSession_var session = SessionOf(layout);
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorListValQorBaseUnknown_var given;
    for (QorBaseUnknown* element : c.given) given.Append(QorBaseUnknown_var(element));
    EXPECT_EQ(session->SetDisplayedSheets(given), c.result) << c.name;
    QorListValQorBaseUnknown_var displayed;
    displayed.Append(layout);  // emptied first
    EXPECT_EQ(session->GetDisplayedSheets(displayed), S_OK) << c.name;
    EXPECT_EQ(Labels(displayed), c.kept) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), c.checks) << c.name;
  }
}

TEST_F(LayoutSessionTest, ADisplayedSheetThatIsGoneIsSkippedWithACheck) {
  QorBaseUnknown_var extra = NewSheetInstance(sheet2, layout);
  QorListValQorBaseUnknown_var given;
  // The instance to be deleted stands between two others, so the result shows that reading goes on
  // past the gap and keeps the order.
  for (QorBaseUnknown* element : {sheetInstance1.Get(), extra.Get(), sheetInstance2.Get()})
    given.Append(QorBaseUnknown_var(element));
  QorIVynLayoutSession_var session = SessionOf(layout);
  ASSERT_EQ(session->SetDisplayedSheets(given), S_OK);
  // The list holds handlers on the instance too, so it is emptied before the deletion; only the
  // session's weak entry is then left.
  given.RemoveAll();
  ASSERT_EQ(Session().Delete(extra), S_OK);
  extra = nullptr;
  QorListValQorBaseUnknown_var displayed;
  EXPECT_EQ(session->GetDisplayedSheets(displayed), S_OK);
  EXPECT_EQ(Labels(displayed), (Strings{"SheetInstance.1", "SheetInstance.2"}));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(LayoutSessionTest, ALayoutThatListsNoSheetsDisplaysNone) {
  QorIVynLayoutSession_var session = SessionOf(layout);
  QorListValQorBaseUnknown_var given;
  given.Append(sheetInstance1);
  // The list is accepted by a layout that has its container, which ties the later E_UNEXPECTED to
  // the missing container and not to the elements.
  ASSERT_EQ(session->SetDisplayedSheets(given), S_OK);
  // From here to the end of the test layouts do not answer QorIVynSheetsContainer, so the setter
  // fails before it looks at any element.
  auto noSheets = VynKit::Refusal("PCCMemVYNLayout", IID_QorIVynSheetsContainer);
  QorBaseUnknown_var other = NewLayout();
  QorIVynLayoutSession_var otherSession = SessionOf(other);
  EXPECT_EQ(otherSession->SetDisplayedSheets(given), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  QorListValQorBaseUnknown_var displayed;
  // Reading does not need the container: it succeeds and finds the list that the failed call had
  // emptied.
  EXPECT_EQ(otherSession->GetDisplayedSheets(displayed), S_OK);
  EXPECT_EQ(displayed.Size(), 0);
}

TEST_F(LayoutSessionTest, SheetStateAndDisplayModeAreKeptAsGiven) {
  QorIVynLayoutSession_var session = SessionOf(layout);
  EXPECT_EQ(session->GetDisplayMode(), 0);
  const int mode = 3;
  EXPECT_EQ(session->SetDisplayMode(mode), S_OK);
  EXPECT_EQ(session->GetDisplayMode(), 3);
  // A negative value comes back unchanged, as the session sets no range for the state.
  session->SetSheetState(-4);
  EXPECT_EQ(session->GetSheetState(), -4);
  // Each layout has its own session.
  EXPECT_EQ(SessionOf(NewLayout())->GetDisplayMode(), 0);
  // Neither the display mode nor the sheet state is announced on the layout.
  EXPECT_TRUE(Notifications().empty());
}

}  // namespace
