// The sheet format of a sheet and of a sheet instance: reading the format, applying a format that
// the formats manager offers, orientation and frame mode numbered the other way round, and the
// announcements to the visualisation and to the observers.
#include "QorCoreComponent.h"
#include "QorDrwStandardRep.h"
#include "QorIRyxSheetFormat.h"
#include "QorIRyxSheetFormatObservable.h"
#include "QorIRyxSheetFormatObserver.h"
#include "QorIVynSheet.h"
#include "QorIVynStandardRuntime.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebSheetFormat.h"
#include "VynDraftingTest.h"
#include "factories/QorVynFormat.h"
#include "layout/QorVynSheetExtIRyxSheetFormat.h"

namespace {

/// An observer of sheet formats: records each call in the event stream ("notify <label> <call>").
class RecordingObserver : public QorIRyxSheetFormatObserver {
  // Each callback records its own name, so a test can tell which of the three kinds of change was
  // announced, to which observer and for which sheet.
  QOR_DECLARE_CLASS(RecordingObserver)
 public:
  HRESULT OnFrameModeChanged(QorBaseUnknown* sheet) override { return Note("OnFrameModeChanged", sheet); }
  HRESULT OnFormatChanged(QorBaseUnknown* sheet) override { return Note("OnFormatChanged", sheet); }
  HRESULT OnOrientationChanged(QorBaseUnknown* sheet) override { return Note("OnOrientationChanged", sheet); }

 private:
  HRESULT Note(const char* call, QorBaseUnknown* sheet) {
    QorOMRecorder::Record("notify", QorOMRecorder::Label(this) + " " + call + "(" + QorOMRecorder::Label(sheet) + ")");
    return E_FAIL;  // the sheet does not look at the answers
  }
};
QOR_IMPLEMENT_CLASS(RecordingObserver, TypeOfClass_Implementation, QorIRyxSheetFormatObserver, "QorNull")

QorBaseUnknown_var NewObserver(const char* label) {
  // A new object starts with one reference. The handle adds its own and the first is given up, so
  // the returned handle is the sole owner and the observer goes when the handle does.
  auto* observer = new RecordingObserver;
  QorBaseUnknown_var handle(observer);
  observer->Release();
  QorOMRecorder::SetLabel(handle, label);
  return handle;
}

/// Every event of the notify and trace kinds, in order, as "<kind> <text>".
std::vector<std::string> Events() {
  // Other kinds of recorded event are left out, so expected lists need to name only core calls and
  // notifications. Traces of core calls appear once StartTracing has switched them on.
  std::vector<std::string> events;
  for (const QorOMEvent& e : QorOMRecorder::Events())
    if (e.kind == "notify" || e.kind == "trace") events.push_back(e.ToString());
  return events;
}

using Strings = std::vector<std::string>;

// What the core sheet stores, read directly from it and not through the format interfaces under
// test. The size is the stored one, not exchanged for a portrait sheet, and orientation is the
// core's number, 0 for landscape and 1 for portrait.
struct Core {
  std::string name;
  double width, height;
  bool custom;
  int orientation;
  friend bool operator==(const Core& a, const Core& b) {
    return a.name == b.name && a.width == b.width && a.height == b.height && a.custom == b.custom &&
           a.orientation == b.orientation;
  }
  friend std::ostream& operator<<(std::ostream& o, const Core& c) {
    return o << c.name << " " << c.width << "x" << c.height << (c.custom ? " custom" : "") << " orientation "
             << c.orientation;
  }
};

// Expects an object with a core sheet: the handle is used without a null check.
Core CoreOf(QorBaseUnknown* sheet) {
  QorIVynCoreSheet_var core(sheet);
  Core c{"", 0, 0, false, 0};
  QorUnicodeString name;
  core->GetFormatName(name);
  c.name = name.str();
  core->GetFormatSize(c.width, c.height);
  core->GetCustomFormat(c.custom);
  core->GetOrientation(c.orientation);
  return c;
}

class SheetFormatTest : public VynDraftingTest {
 protected:
  /// The offered format of that name (standard ones first, as the manager lists them).
  QorIZebFormat_var Offered(QorBaseUnknown* sheet, const char* name, bool custom = false) {
    QorListValQorBaseUnknown_var formats;
    QorIZebFormatsManager_var(sheet)->GetAllFormats(formats);
    for (const QorBaseUnknown_var& f : formats) {
      QorIZebFormat_var zeb(f);
      QorUnicodeString n;
      zeb->GetName(n);
      // Both sides must agree: with custom false the entry must not answer QorIZebCustomFormat,
      // with custom true it must. The kind is asked for because a standard and a custom format can
      // share one name.
      if (n == name && QorIZebCustomFormat_var(f).IsNull() == !custom) return zeb;
    }
    // A null handle when no entry has the name and kind; callers that pass it on unchecked rely on
    // the name being offered.
    return nullptr;
  }
  // Makes a custom format through the manager, so that it is in the manager's list and can be
  // applied. The name must not be listed yet: for the name of a standard format the result would
  // be null.
  QorIZebFormat_var MakeCustom(QorBaseUnknown* sheet, const char* name, QorBaseUnknown* model) {
    QorIZebCustomFormat* made = nullptr;
    QorIZebFormatsManager_var(sheet)->FindFormat(name, &made, model);
    QorIZebFormat_var format(made);
    // The reference from FindFormat is given back; the returned handle and the manager's list keep
    // the format alive.
    if (made) made->Release();
    return format;
  }
  void StartTracing() {
    // Clears first, so that the events of preparing the sheet and looking up its formats do not
    // appear in the expected lists. Callers therefore prepare everything before this call.
    ClearTraces();
    QorCoreTestSwitches::TraceCalls(true);
  }
};

TEST_F(SheetFormatTest, TheCurrentFormatIsAnsweredThroughTheGivenIdentifier) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A3 Landscape", 420, 297);
  QorIRyxSheetFormat_var ryx(sheet);
  void* raw = nullptr;
  ASSERT_EQ(ryx->GetSheetFormat(IID_QorIZebFormat, &raw), S_OK);
  QorIZebFormat_var format(static_cast<QorBaseUnknown*>(raw));
  // Gives back the reference that came with the raw pointer, now that the handle holds one.
  static_cast<QorBaseUnknown*>(raw)->Release();
  QorUnicodeString name;
  int code = -1;
  format->GetName(name);
  format->GetOrientation(code);
  EXPECT_EQ(name, "ISO A3 Landscape");
  EXPECT_EQ(code, 0) << "a sheet's format leaves the orientation open";

  // Starts as a value that is not null, so the test can see the failing call set the output to
  // null.
  void* custom = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(ryx->GetSheetFormat(IID_QorIZebCustomFormat, &custom), E_NOINTERFACE) << "a standard format";
  EXPECT_EQ(custom, nullptr);

  // A sheet of width 0 counts as having no format. The call succeeds and writes nothing to the
  // output, which the second marker value shows; a caller must therefore set its pointer to null
  // beforehand.
  QorBaseUnknown_var flat = MakeSheet("Flat", 0, 210);
  void* untouched = reinterpret_cast<void*>(0x2);
  EXPECT_EQ(QorIRyxSheetFormat_var(flat)->GetSheetFormat(IID_QorIZebFormat, &untouched), S_OK);
  EXPECT_EQ(untouched, reinterpret_cast<void*>(0x2));
}

TEST_F(SheetFormatTest, AnOfferedFormatIsWrittenInOrderThenAnnouncedThenToldToTheObservers) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  QorBaseUnknown_var first = NewObserver("First"), second = NewObserver("Second");
  QorIRyxSheetFormatObservable_var observable(sheet);
  EXPECT_EQ(observable->AddObserver(first), S_OK);
  EXPECT_EQ(observable->AddObserver(second), S_OK);
  // The repeated registration adds no entry: First is told once in the list below, not twice.
  EXPECT_EQ(observable->AddObserver(first), S_FALSE) << "registered once";
  // Fetched before tracing starts, as the lookup is not part of what is compared.
  QorIZebFormat_var portrait = Offered(sheet, "ISO A2 Portrait");
  StartTracing();
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(portrait), S_OK);
  // The order is part of the expectation: all four writes, then the visualisation, then the
  // observers in the order they were added. An observer that reads the sheet when told thus finds
  // the new format complete.
  EXPECT_EQ(Events(), (Strings{"trace SetFormatName(Sheet.1, ISO A2 Portrait)",
                               "trace SetFormatSize(Sheet.1, 594, 420)", "trace SetCustomFormat(Sheet.1, false)",
                               "trace SetOrientation(Sheet.1, 1)", "notify DispatchModifyFormat(Sheet.1)",
                               "notify First OnFormatChanged(Sheet.1)", "notify Second OnFormatChanged(Sheet.1)"}));
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A2 Portrait", 594, 420, false, 1}));
  double w = 0, h = 0;
  // The core keeps 594 by 420 for the portrait format too; only the size read through the sheet is
  // exchanged.
  QorIRyxSheetFormat_var(sheet)->GetSheetSize(w, h);
  EXPECT_EQ(w, 420);
  EXPECT_EQ(h, 594) << "a portrait sheet lies turned";
  EXPECT_TRUE(QorOMLog::Errors().empty());

  EXPECT_EQ(observable->RemoveObserver(second), S_OK);
  StartTracing();
  // Applying the format the sheet already has writes name, size and kind again and is announced
  // again; only the orientation is compared first. Second has been removed and hears nothing.
  ASSERT_EQ(QorIRyxSheetFormat_var(sheet)->SetSheetFormat(Offered(sheet, "ISO A2 Portrait")), S_OK);
  EXPECT_EQ(Events(), (Strings{"trace SetFormatName(Sheet.1, ISO A2 Portrait)",
                               "trace SetFormatSize(Sheet.1, 594, 420)", "trace SetCustomFormat(Sheet.1, false)",
                               "notify DispatchModifyFormat(Sheet.1)", "notify First OnFormatChanged(Sheet.1)"}))
      << "an orientation already the sheet's is not written";
}

TEST_F(SheetFormatTest, AFormatIsAcceptedOnlyWhenTheManagerOffersItExactly) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  // Builds a format directly with the factory, outside the manager's lists. A match can then come
  // only from equal values, not from being the same object.
  auto make = [](const char* name, double w, double h, QorIVynSheetFormat::FmtType type,
                 QorIVynSheetFormat::FmtOrientationType o) {
    QorVynFormat* f = QorVynFormat::CreateVynFormat(name, w, h, type, o);
    QorIZebFormat_var zeb(static_cast<QorBaseUnknown*>(f));
    f->Release();
    return zeb;
  };
  using F = QorIVynSheetFormat;
  // Each entry differs in one respect from the offered ISO A3 Landscape, which is a standard
  // format of 420 by 297 with landscape orientation, so each refusal can be traced to one
  // comparison. The name comparison minds upper and lower case.
  struct Case {
    const char* what;
    QorIZebFormat_var format;
  } refused[] = {
      {"another width", make("ISO A3 Landscape", 421, 297, F::FmtStandard, F::FmtLandscape)},
      {"another height", make("ISO A3 Landscape", 420, 298, F::FmtStandard, F::FmtLandscape)},
      {"another name", make("iso A3 Landscape", 420, 297, F::FmtStandard, F::FmtLandscape)},
      {"another orientation code", make("ISO A3 Landscape", 420, 297, F::FmtStandard, F::FmtPortrait)},
      {"custom where the offer is standard", make("ISO A3 Landscape", 420, 297, F::FmtCustom, F::FmtLandscape)},
  };
  QorBaseUnknown_var observer = NewObserver("Observer");
  QorIRyxSheetFormatObservable_var(sheet)->AddObserver(observer);
  for (const Case& c : refused) {
    StartTracing();
    // The sheet starts as ISO A4 Landscape and is used for all cases; as a refusal changes
    // nothing, no case needs a new sheet.
    EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(c.format), E_UNEXPECTED) << c.what;
    EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"BOOL IS FALSE|"}) << c.what;
    EXPECT_TRUE(Events().empty()) << c.what << ": nothing written, nothing announced";
    EXPECT_EQ(CoreOf(sheet), (Core{"ISO A4 Landscape", 297, 210, false, 0})) << c.what;
  }
  StartTracing();
  EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(
                make("ISO A3 Landscape", 420, 297, F::FmtStandard, F::FmtLandscape)),
            S_OK)
      << "an equal format made elsewhere is offered";
  // A format that leaves the orientation open matches the offer of its name, size and kind.
  EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(
                make("ISO A4 Portrait", 297, 210, F::FmtStandard, F::FmtOrientationOpen)),
            S_OK);
  // The name says portrait, but the open format gives no orientation to write, so the core keeps
  // 0. The offered record of the same name does carry portrait, and it is not used to fill the
  // gap.
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A4 Portrait", 297, 210, false, 0})) << "the orientation stays";
}

TEST_F(SheetFormatTest, AStandardAndACustomFormatOfOneNameAndSizeAreToldApart) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  QorIZebFormat_var standard = Offered(sheet, "ISO A3 Landscape");
  // Made as a copy of the standard format under a free name, since FindFormat would answer the
  // existing entry for a name already listed.
  QorIZebFormat_var custom = MakeCustom(sheet, "Copy", standard);
  ASSERT_TRUE(custom);
  // After the renaming the list holds two entries of equal name, size and orientation, and only
  // the kind tells them apart. A selection by name and size alone would stop at the standard entry
  // for both.
  QorIZebCustomFormat_var(custom)->SetFormatName("ISO A3 Landscape");
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(standard), S_OK);
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A3 Landscape", 420, 297, false, 0})) << "the standard entry is selected";
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(custom), S_OK);
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A3 Landscape", 420, 297, true, 0})) << "the custom entry is selected";
}

TEST_F(SheetFormatTest, AnOpenOrientationCodeWritesNoOrientationAndStillAnnounces) {
  // The first record has code 0, an open orientation, and the second code 3. The sheet begins on
  // the second, so that applying the first is a real change.
  DefineStandard("OPEN", {{"Open 100x50", 100, 50, 0}, {"Other", 30, 20, 3}});
  // The last argument sets the core orientation to 1, which must still be there after the open
  // format is applied.
  QorBaseUnknown_var sheet = MakeSheet("Other", 30, 20, false, 1);
  QorIVynStandardRuntime_var(sheet)->SetStandardInfo("OPEN", -1);
  QorIZebFormat_var open = Offered(sheet, "Open 100x50");
  StartTracing();
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(open), S_OK);
  // Four events where a format with another orientation gives five: the write of the orientation
  // is left out and the announcement still comes.
  EXPECT_EQ(Events(), (Strings{"trace SetFormatName(Sheet.1, Open 100x50)", "trace SetFormatSize(Sheet.1, 100, 50)",
                               "trace SetCustomFormat(Sheet.1, false)", "notify DispatchModifyFormat(Sheet.1)"}));
  EXPECT_EQ(CoreOf(sheet).orientation, 1);
}

TEST_F(SheetFormatTest, ByNameAFormatOfTheStandardIsAppliedAndTheSheetKeepsItsOrientation) {
  // The formats found by name leave the orientation open (code 0), while the formats manager offers
  // the standard's records with their orientation: the record of that name and size is applied and
  // the sheet keeps its orientation.
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  StartTracing();
  // The record is a portrait one, yet the core orientation stays 0 because a lookup by name brings
  // no orientation along. Offered as an object, the same kind of record does turn the sheet.
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetSheetFormatByName("ISO A3 Portrait"), S_OK);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{});
  EXPECT_EQ(Events(),
            (Strings{"trace SetFormatName(Sheet.1, ISO A3 Portrait)", "trace SetFormatSize(Sheet.1, 420, 297)",
                     "trace SetCustomFormat(Sheet.1, false)", "notify DispatchModifyFormat(Sheet.1)"}));
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A3 Portrait", 420, 297, false, 0}));

  // A name the standard does not offer is refused and changes nothing.
  ClearTraces();
  // The whole name is needed; part of one finds no format, and the call fails at a null handle
  // before any write.
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetSheetFormatByName("A3"), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"ON POINTER |NULL handler"});
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A3 Portrait", 420, 297, false, 0}));

  // A record with an open orientation is applied as a standard format too.
  DefineStandard("OPEN", {{"Open 100x50", 100, 50, 0}, {"Other", 30, 20, 3}});
  // Changes the standard of the sheet that is already in use, so the name has to be found among
  // the new standard's records.
  QorIVynStandardRuntime_var(sheet)->SetStandardInfo("OPEN", -1);
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetSheetFormatByName("Open 100x50"), S_OK);
  EXPECT_EQ(CoreOf(sheet), (Core{"Open 100x50", 100, 50, false, 0}));
}

TEST_F(SheetFormatTest, ByNameTheSingleFormatOfAStandardIsApplied) {
  // A list with a single record is the smallest that can be searched, where first and last entry
  // are the same.
  DefineStandard("ONE", {{"Only", 100, 50, 3}});
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  QorIVynStandardRuntime_var(sheet)->SetStandardInfo("ONE", -1);
  ClearTraces();
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetSheetFormatByName("Only"), S_OK);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{});
  EXPECT_EQ(CoreOf(sheet), (Core{"Only", 100, 50, false, 0}));
  // Through a sheet instance alike.
  QorBaseUnknown_var instance = MakeSheetInstance(sheet);
  // Changes the stored name behind the format interface, so that applying Only a second time, now
  // through the instance, has something visible to put right.
  QorIVynCoreSheet_var(sheet)->SetFormatName("Elsewhere");
  EXPECT_EQ(QorIRyxSheetFormat_var(instance)->SetSheetFormatByName("Only"), S_OK);
  EXPECT_EQ(CoreOf(sheet), (Core{"Only", 100, 50, false, 0}));
}

TEST_F(SheetFormatTest, AFailingWritePutsBackWhatWasWrittenAndAnnouncesNothing) {
  // The core traces every call it is given, the failing one included. After the failing write, the
  // writes before it are put back in the reverse order and the sheet is as it was.
  const Core before{"ISO A4 Landscape", 297, 210, false, 0};
  // Each case names the one write that fails and the full list of core calls expected. With
  // SetFormatSize failing, for example, the name is written, the size is tried, and the old name
  // is written again. When SetOrientation fails, the kind, the size and the name are restored in
  // that order; the write that failed is not itself undone.
  struct Case {
    QorFailureSwitch* failing;
    Strings events;
  } cases[] = {
      {&QorCoreTestSwitches::SetFormatName, {"trace SetFormatName(Sheet.1, ISO A2 Portrait)"}},
      {&QorCoreTestSwitches::SetFormatSize,
       {"trace SetFormatName(Sheet.1, ISO A2 Portrait)", "trace SetFormatSize(Sheet.1, 594, 420)",
        "trace SetFormatName(Sheet.1, ISO A4 Landscape)"}},
      {&QorCoreTestSwitches::SetCustomFormat,
       {"trace SetFormatName(Sheet.1, ISO A2 Portrait)", "trace SetFormatSize(Sheet.1, 594, 420)",
        "trace SetCustomFormat(Sheet.1, false)", "trace SetFormatSize(Sheet.1, 297, 210)",
        "trace SetFormatName(Sheet.1, ISO A4 Landscape)"}},
      {&QorCoreTestSwitches::SetOrientation,
       {"trace SetFormatName(Sheet.1, ISO A2 Portrait)", "trace SetFormatSize(Sheet.1, 594, 420)",
        "trace SetCustomFormat(Sheet.1, false)", "trace SetOrientation(Sheet.1, 1)",
        "trace SetCustomFormat(Sheet.1, false)", "trace SetFormatSize(Sheet.1, 297, 210)",
        "trace SetFormatName(Sheet.1, ISO A4 Landscape)"}},
  };
  for (const Case& c : cases) {
    // Each case gets a new session and a new sheet, so nothing applied in the case before can
    // affect it.
    m_session = std::make_unique<QorPLMSession>();
    QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
    QorBaseUnknown_var observer = NewObserver("Observer");
    QorIRyxSheetFormatObservable_var(sheet)->AddObserver(observer);
    // Looked up before the failure is armed, and used again below for the second attempt.
    QorIZebFormat_var portrait = Offered(sheet, "ISO A2 Portrait");
    StartTracing();
    // Only the next call of this function fails. Putting back may call the same function again,
    // and that call has to succeed for the sheet to end up as before.
    c.failing->FailNext();
    EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(portrait), E_UNEXPECTED) << c.failing->Name();
    EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"BOOL IS FALSE|"}) << c.failing->Name();
    // The lists contain no notification: a change that was fully undone is not announced, although
    // the core was written in between.
    EXPECT_EQ(Events(), c.events) << c.failing->Name();
    EXPECT_EQ(CoreOf(sheet), before) << c.failing->Name();
    QorCoreTestSwitches::TraceCalls(false);
    // The sheet takes the same format once the core writes again.
    EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(portrait), S_OK) << c.failing->Name();
    EXPECT_EQ(CoreOf(sheet), (Core{"ISO A2 Portrait", 594, 420, false, 1})) << c.failing->Name();
  }
}

TEST_F(SheetFormatTest, WhenPuttingBackFailsTooWhatTheSheetHoldsIsAnnounced) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", 297, 210);
  QorBaseUnknown_var observer = NewObserver("Observer");
  QorIRyxSheetFormatObservable_var(sheet)->AddObserver(observer);
  QorIZebFormat_var portrait = Offered(sheet, "ISO A2 Portrait");
  StartTracing();
  QorCoreTestSwitches::SetFormatName.FailAfter(1);  // the name is written, then cannot be put back
  // The size write fails and starts the putting back. That calls SetFormatName a second time,
  // which is where the failure armed above strikes.
  QorCoreTestSwitches::SetFormatSize.FailNext();
  EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(portrait), E_UNEXPECTED);
  // One check line for the write that failed and one, with its own text, for the undoing that
  // failed.
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"BOOL IS FALSE|", "BOOL IS FALSE|Internal error"}));
  EXPECT_EQ(Events(),
            (Strings{"trace SetFormatName(Sheet.1, ISO A2 Portrait)", "trace SetFormatSize(Sheet.1, 594, 420)",
                     "trace SetFormatName(Sheet.1, ISO A4 Landscape)", "notify DispatchModifyFormat(Sheet.1)",
                     "notify Observer OnFormatChanged(Sheet.1)"}));
  // The sheet holds a mixture, the new name with the old size, and this is why it is announced
  // although the call answers E_UNEXPECTED.
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A2 Portrait", 297, 210, false, 0}));
  QorCoreTestSwitches::TraceCalls(false);
}

TEST_F(SheetFormatTest, OrientationIsNumberedTheOtherWayRoundFromTheModelersSheet) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var observer = NewObserver("Observer");
  QorIRyxSheetFormatObservable_var(sheet)->AddObserver(observer);
  QorIRyxSheetFormat_var ryx(sheet);
  QorIVynSheet_var vyn(sheet);
  // In the interface under test 0 is portrait and 1 landscape, while the core stores 1 for
  // portrait and 0 for landscape. The value 5 is outside the two: it is written as landscape and
  // reads back as 1, not as 5.
  struct Case {
    int set;
    QorIVynSheet::Orientation written;
    int read;
  } cases[] = {{0, QorIVynSheet::Portrait, 0}, {1, QorIVynSheet::Landscape, 1}, {5, QorIVynSheet::Landscape, 1}};
  for (const Case& c : cases) {
    ClearTraces();
    ASSERT_EQ(ryx->SetOrientation(c.set), S_OK) << c.set;
    EXPECT_EQ(vyn->GetOrientation(), c.written) << c.set;
    int read = -1;
    EXPECT_EQ(ryx->GetOrientation(read), S_OK);
    EXPECT_EQ(read, c.read) << c.set;
    EXPECT_EQ(Events(),
              (Strings{"notify DispatchModifyFormat(Sheet.1)", "notify Observer OnOrientationChanged(Sheet.1)"}));
  }
  // And back: the modeler's sheet set directly reads inverted here.
  vyn->SetOrientation(QorIVynSheet::Portrait);
  int read = -1;
  ryx->GetOrientation(read);
  EXPECT_EQ(read, 0);

  // A refused change (the sheet's orientation is fixed) announces nothing.
  QorCoreComponent::Of(sheet)->Sheet().fixedOrientation = 1;
  // The sheet is portrait at this point and now fixed to it, so asking for 1, landscape, is
  // refused by the modeler's sheet; here that refusal becomes E_UNEXPECTED.
  ClearTraces();
  EXPECT_EQ(ryx->SetOrientation(1), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"BOOL IS FALSE|"});
  EXPECT_TRUE(Events().empty());
}

TEST_F(SheetFormatTest, FrameModeIsNumberedTheOtherWayRoundFromTheModelersSheet) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var observer = NewObserver("Observer");
  QorIZebSheetFormat_var zeb(sheet);
  QorIRyxSheetFormatObservable_var(sheet)->AddObserver(observer);
  QorIVynSheet_var vyn(sheet);
  // Here 1 shows the frame and 0 hides it. The value 7 is taken as hidden and reads back as 0, so
  // only 1 of the values tried shows the frame.
  struct Case {
    unsigned char set;
    QorIVynSheet::FrameMode written;
    unsigned char read;
  } cases[] = {{1, QorIVynSheet::FrameShown, 1}, {0, QorIVynSheet::FrameHidden, 0}, {7, QorIVynSheet::FrameHidden, 0}};
  for (const Case& c : cases) {
    ClearTraces();
    ASSERT_EQ(zeb->SetFrameMode(c.set), S_OK);
    EXPECT_EQ(vyn->GetFrameMode(), c.written) << int(c.set);
    // Starts as 9, a value no case expects, so a read that writes nothing would be noticed.
    unsigned char read = 9;
    zeb->GetFrameMode(read);
    EXPECT_EQ(read, c.read) << int(c.set);
    Strings events = Events();
    // Only the last two events are compared, since the modeler's sheet may dispatch a frame
    // modification of its own before them when the mode changes.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "notify DispatchModifyFormat(Sheet.1)");
    EXPECT_EQ(events.back(), "notify Observer OnFrameModeChanged(Sheet.1)");
  }
  // The failure lies in the core write beneath the modeler's sheet and has to come up through both
  // layers before the announcement is reached.
  QorCoreTestSwitches::SetFrameValue.FailNext();
  ClearTraces();
  EXPECT_EQ(zeb->SetFrameMode(1), E_UNEXPECTED);
  EXPECT_TRUE(Events().empty()) << "a failing sheet announces nothing";
}

TEST_F(SheetFormatTest, ObserversAreCheckedAndHeldWeakly) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIRyxSheetFormatObservable_var observable(sheet);
  ClearTraces();
  EXPECT_EQ(observable->AddObserver(nullptr), E_UNEXPECTED);
  EXPECT_EQ(observable->RemoveObserver(nullptr), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |", "ON POINTER |"}));
  {
    // This handle is the observer's only owner. Registration adds no strong reference, so the
    // observer is destroyed at the end of the block while its entry was never removed.
    QorBaseUnknown_var gone = NewObserver("Gone");
    observable->AddObserver(gone);
  }
  ClearTraces();
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetOrientation(0), S_OK);
  EXPECT_EQ(Events(), Strings{"notify DispatchModifyFormat(Sheet.1)"}) << "an observer that is gone is not told";

  // An observer that is none: the notification fails for it, the change stays.
  QorBaseUnknown_var notAnObserver = MakeSheet("Other", 10, 10);
  observable->AddObserver(notAnObserver);
  ClearTraces();
  // The failure concerns the notification alone. By then the orientation has been written, so an
  // E_UNEXPECTED from a setter does not prove that the sheet is unchanged.
  EXPECT_EQ(QorIRyxSheetFormat_var(sheet)->SetOrientation(1), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |NULL handler", "BOOL IS FALSE|"}));
  EXPECT_EQ(QorIVynSheet_var(sheet)->GetOrientation(), QorIVynSheet::Landscape);
}

TEST_F(SheetFormatTest, TheFormatObjectFormOfSetSheetFormatChecksItsArgument) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIRyxSheetFormat_var ryx(sheet);
  ClearTraces();
  // The cast selects the form that takes any object. Null, an object that is no format and a null
  // format are told apart by their check lines: the first stops at the argument, the other two at
  // the format handle.
  EXPECT_EQ(ryx->SetSheetFormat(static_cast<QorBaseUnknown*>(nullptr)), E_UNEXPECTED);
  EXPECT_EQ(ryx->SetSheetFormat(static_cast<QorBaseUnknown*>(sheet)), E_UNEXPECTED);
  EXPECT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormat(static_cast<QorIZebFormat*>(nullptr)), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (Strings{"ON POINTER |", "ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
  EXPECT_EQ(ryx->SetSheetFormat(static_cast<QorBaseUnknown*>(Offered(sheet, "ISO A1 Landscape").Get())), S_OK);
  // The formats manager is an interface of the sheet itself, not a separate object, so it compares
  // equal to the sheet.
  EXPECT_TRUE(QorIZebSheetFormat_var(sheet)->GetFormatsManager()->IsEqual(sheet));
}

TEST_F(SheetFormatTest, TheChangeNotificationChecksItsSheetAndItsKind) {
  QorBaseUnknown_var observer = NewObserver("Observer");
  QorBaseUnknown_var sheet = MakeSheet();
  ClearTraces();
  // The constructor cannot return a failure: it leaves a check line, and the failure follows when
  // Invoke is called.
  QorVynSheetFormatChangeOperation noSheet(nullptr, 1);
  EXPECT_EQ(VynKit::CheckLineTexts(), Strings{"BOOL IS FALSE|NULL pointer!"});
  EXPECT_EQ(noSheet.Invoke(observer), E_UNEXPECTED);
  // The kinds run from 0 to 2, so 3 is the first number past them. It is refused with E_FAIL,
  // which tells it from the E_UNEXPECTED of a missing sheet.
  QorVynSheetFormatChangeOperation badKind(sheet, 3);
  EXPECT_EQ(badKind.Invoke(observer), E_FAIL);
  // The traces were not cleared after the constructor's check, so its line is still the first of
  // the three.
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"BOOL IS FALSE|NULL pointer!", "ON POINTER |", "|Invalid enum value!"}));
  EXPECT_TRUE(Events().empty());
}

// ---- sheet instances -----------------------------------------------------------------------------

TEST_F(SheetFormatTest, AnInstanceActsOnItsSheet) {
  // One sheet with two instances of it: whatever is done through either instance has to show on
  // the sheet and through the other.
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var first = MakeSheetInstance(sheet), second = MakeSheetInstance(sheet);
  QorBaseUnknown_var onSheet = NewObserver("OnSheet"), onFirst = NewObserver("OnFirst"),
                     onSecond = NewObserver("OnSecond");
  QorIRyxSheetFormatObservable_var(sheet)->AddObserver(onSheet);
  EXPECT_EQ(QorIRyxSheetFormatObservable_var(first)->AddObserver(onFirst), S_OK);
  EXPECT_EQ(QorIRyxSheetFormatObservable_var(second)->AddObserver(onSecond), S_OK);

  ClearTraces();
  ASSERT_EQ(QorIRyxSheetFormat_var(sheet)->SetOrientation(0), S_OK);
  // The argument is the sheet in all three calls, also for observers that were added through an
  // instance.
  EXPECT_EQ(Events(),
            (Strings{"notify DispatchModifyFormat(Sheet.1)", "notify OnSheet OnOrientationChanged(Sheet.1)",
                     "notify OnFirst OnOrientationChanged(Sheet.1)", "notify OnSecond OnOrientationChanged(Sheet.1)"}))
      << "observers added through instances hear a change made through the sheet, once each";

  ClearTraces();
  ASSERT_EQ(QorIZebSheetFormat_var(second)->SetOrientation(1), S_OK);
  EXPECT_EQ(QorIVynSheet_var(sheet)->GetOrientation(), QorIVynSheet::Landscape);
  // One announcement to the visualisation and one call for each of the three observers. The change
  // now comes in through an instance, and the count is the same as through the sheet.
  EXPECT_EQ(Events().size(), 4u);

  // Reads through an instance are the sheet's.
  int orientation = -1;
  double w = 0, h = 0;
  QorIRyxSheetFormat_var(first)->GetOrientation(orientation);
  QorIZebSheetFormat_var(first)->GetSheetSize(w, h);
  EXPECT_EQ(orientation, 1);
  // The sheet is landscape again after the last change, so the width and height are not exchanged.
  EXPECT_EQ(w, 297);
  EXPECT_EQ(h, 210);
  EXPECT_TRUE(QorIZebSheetFormat_var(first)->GetFormatsManager()->IsEqual(sheet));

  // A format applied through an instance, in both forms, changes the sheet.
  ASSERT_EQ(QorIZebSheetFormat_var(first)->SetSheetFormat(Offered(sheet, "ISO A0 Portrait")), S_OK);
  // The core orientation becomes 1 with this portrait format and returns to 0 with the landscape
  // one applied next through the other instance.
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A0 Portrait", 1189, 841, false, 1}));
  QorIZebFormat_var a1 = Offered(sheet, "ISO A1 Landscape");
  ASSERT_EQ(QorIRyxSheetFormat_var(second)->SetSheetFormat(static_cast<QorBaseUnknown*>(a1.Get())), S_OK);
  EXPECT_EQ(CoreOf(sheet), (Core{"ISO A1 Landscape", 841, 594, false, 0}));
  unsigned char frame = 9;
  // Set through one instance and read through the other, which works only if both reach the same
  // sheet.
  EXPECT_EQ(QorIRyxSheetFormat_var(second)->SetFrameMode(1), S_OK);
  QorIRyxSheetFormat_var(first)->GetFrameMode(frame);
  EXPECT_EQ(frame, 1);
  void* raw = nullptr;
  ASSERT_EQ(QorIZebSheetFormat_var(first)->GetSheetFormat(IID_QorIZebFormat, &raw), S_OK);
  ASSERT_NE(raw, nullptr);
  static_cast<QorBaseUnknown*>(raw)->Release();
  // OnSheet was added through the sheet and is removed through an instance: there is one list of
  // observers, and the instances keep none of their own.
  EXPECT_EQ(QorIRyxSheetFormatObservable_var(first)->RemoveObserver(onSheet), S_OK) << "registered on the sheet";
}

TEST_F(SheetFormatTest, AnInstanceWithoutItsSheetFailsEveryOperation) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var instance = MakeSheetInstance(sheet);
  // Cuts the link that leads from the instance to its sheet; the sheet itself stays alive, so it
  // is the missing link and not a missing object that is tested.
  QorPLMComponent::Of(instance)->SetReferenceLink(nullptr);
  QorIZebSheetFormat_var zeb(instance);
  QorIRyxSheetFormat_var ryx(instance);
  int o = 0;
  unsigned char f = 0;
  double w = 0, h = 0;
  void* raw = nullptr;
  // The calls run while the array is being filled, before any result is compared, so one
  // unexpected answer does not keep the others from being made. Some arguments are invalid too, a
  // name that is not offered and a null format, but the answer is the same E_UNEXPECTED as for the
  // valid ones.
  HRESULT results[] = {zeb->GetSheetFormat(IID_QorIZebFormat, &raw),
                       zeb->SetSheetFormatByName("x"),
                       zeb->GetOrientation(o),
                       zeb->SetOrientation(0),
                       zeb->GetFrameMode(f),
                       zeb->SetFrameMode(0),
                       zeb->GetSheetSize(w, h),
                       ryx->SetSheetFormat(static_cast<QorBaseUnknown*>(nullptr)),
                       QorIRyxSheetFormatObservable_var(instance)->AddObserver(instance)};
  for (HRESULT hr : results) EXPECT_EQ(hr, E_UNEXPECTED);
  ClearTraces();
  // GetFormatsManager returns a handle and no HRESULT, so a null handle and the check lines are
  // the only signs of the failure.
  EXPECT_TRUE(zeb->GetFormatsManager().IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (Strings{"ON POINTER |NULL handler", "ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
}

}  // namespace
