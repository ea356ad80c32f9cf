// The document model's layouts, sheets, sheet instances and annotation sets: sheets containers and
// numbering, the sheet and its print area, the views containers, the annotation-set content and the
// father access of instances, over a document built by the core library's factories.
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynFatherAccess.h"
#include "QorIVynLayout.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSheetInternal.h"
#include "QorIVynViewInstance.h"
#include "QorIZebPrintArea.h"
#include "QorIZebSheetsContainer.h"
#include "QorIZebViewsContainer.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorZebVisuEventsToolbox.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;
using DocumentTest = VynSessionTest;

// ---- sheets containers and numbering of a layout ---------------------------------------------

TEST_F(DocumentTest, ALayoutWithoutSheetsHasEmptyListsNoCountAndNumbersNothing) {
  // The second layout supplies a genuine sheet instance that the first layout does not list. This
  // separates "not here" from "not a sheet instance".
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var otherLayout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var elsewhere = NewSheetInstance(sheet, otherLayout);
  ASSERT_TRUE(QorIVynLayout_var(layout));
  QorIVynSheetsContainer_var sheets(layout);
  QorIZebSheetsContainer_var numbering(layout);
  ASSERT_TRUE(sheets && numbering);
  EXPECT_EQ(sheets->GetSheetInstances().Size(), 0);
  EXPECT_EQ(sheets->GetSheets().Size(), 0);
  int count = -1;
  EXPECT_EQ(numbering->GetNumberOfSheets(count), S_OK);
  EXPECT_EQ(count, 0);
  int number = -7;
  // An instance of another layout gives S_FALSE, leaves the number at -7 and logs nothing. An
  // object that is no sheet instance gives E_UNEXPECTED instead.
  EXPECT_EQ(numbering->GetSheetNumber(elsewhere, number), S_FALSE);
  EXPECT_EQ(number, -7);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Placing a, b and then a again gives the numbers 1, 2 and 3. The list of sheets is not reduced to
// different sheets either: it reads a, b, a, in step with the instances.
TEST_F(DocumentTest, SheetsKeepTheCoreOrderAndASheetPlacedTwiceIsListedAndNumberedTwice) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var a = NewSheet(), b = NewSheet();
  QorBaseUnknown_var a1 = NewSheetInstance(a, layout);
  QorBaseUnknown_var b1 = NewSheetInstance(b, layout);
  QorBaseUnknown_var a2 = NewSheetInstance(a, layout);
  QorIVynSheetsContainer_var sheets(layout);
  // ImplsOf compares the components behind the handles, because handles of different interfaces of
  // one component need not be equal pointers.
  EXPECT_EQ(ImplsOf(sheets->GetSheetInstances()), (std::vector<QorBaseUnknown*>{a1, b1, a2}));
  EXPECT_EQ(ImplsOf(sheets->GetSheets()), (std::vector<QorBaseUnknown*>{a, b, a}));
  QorIZebSheetsContainer_var numbering(layout);
  struct Case {
    QorBaseUnknown_var asked;
    int number;
  };
  // A sheet instance reached through any of its interfaces has the same number.
  const Case cases[] = {{a1, 1}, {b1, 2}, {a2, 3}, {QorIZebPrintArea_var(a2), 3}, {QorIVynSheetInstance_var(b1), 2}};
  for (const Case& c : cases) {
    int number = 0;
    EXPECT_EQ(numbering->GetSheetNumber(c.asked, number), S_OK) << QorOMRecorder::Label(c.asked);
    EXPECT_EQ(number, c.number) << QorOMRecorder::Label(c.asked);
  }
  int count = 0;
  EXPECT_EQ(numbering->GetNumberOfSheets(count), S_OK);
  EXPECT_EQ(count, 3);
  QorListValQorBaseUnknown_var list;
  EXPECT_EQ(numbering->GetSheetList(list), S_OK);
  EXPECT_EQ(ImplsOf(list), (std::vector<QorBaseUnknown*>{a1, b1, a2}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // The sheet instance leads back to its sheet and layout.
  QorIVynSheetInstance_var instance(b1);
  // GetSheet returns an interface handle, so the comparison goes through GetImpl to reach the
  // component.
  EXPECT_EQ(instance->GetSheet()->GetImpl(), b.Get());
  EXPECT_EQ(instance->GetLayout()->GetImpl(), layout.Get());
}

// The null entry takes position 1, the foreign object position 2 and the real instance position 3.
// The number is thus the position in the whole core list, not a count of the usable entries.
TEST_F(DocumentTest, EntriesThatAreNoSheetInstanceAreSkippedWithACheckButKeepTheirPosition) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var foreign = Session().CreateForeign("PCCMemSomethingElse");
  QorIVynCoreSheetsContainer_var core(layout);
  // These entries go straight into the core list, since the kit's NewSheetInstance makes proper
  // sheet instances only.
  core->AppendSheetInstance(nullptr);
  core->AppendSheetInstance(foreign);
  QorBaseUnknown_var placed = NewSheetInstance(sheet, layout);
  QorIVynSheetsContainer_var sheets(layout);
  // The instance list passes on all three entries unfiltered; the filtering happens in GetSheets,
  // with one check for each skipped entry.
  EXPECT_EQ(sheets->GetSheetInstances().Size(), 3);
  EXPECT_EQ(ImplsOf(sheets->GetSheets()), (std::vector<QorBaseUnknown*>{sheet}));
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  // Without this the two lines of GetSheets would be added to those of GetSheetNumber, which
  // passes the same two entries.
  QorOMLog::Clear();
  int number = 0;
  EXPECT_EQ(QorIZebSheetsContainer_var(layout)->GetSheetNumber(placed, number), S_OK);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(DocumentTest, ASheetInstanceWithoutSheetIsSkippedInTheSheetsList) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var view = NewView();
  // An instance of a view lying in the layout's core list: it is a sheet instance by late type only.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNSheetInstance", view, layout);
  // The instance is appended by hand so that the layout lists it and GetSheets has to deal with
  // it.
  QorIVynCoreSheetsContainer_var(layout)->AppendSheetInstance(odd);
  EXPECT_EQ(QorIVynSheetsContainer_var(layout)->GetSheets().Size(), 0);
  // GetSheet logs its own check, and the container logs the skip.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

// The three bad requests are a null handle, an instance of a view, and a sheet. The sheet is
// refused even though the layout shows it, because only its instance has a number.
TEST_F(DocumentTest, BadNumberRequestsAnswerUnexpectedWithACheck) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var view = NewView();
  NewSheetInstance(sheet, layout);
  QorBaseUnknown_var viewInstance = NewViewInstance(view, sheet);
  QorIZebSheetsContainer_var numbering(layout);
  for (const QorBaseUnknown_var& bad : {QorBaseUnknown_var(), viewInstance, sheet}) {
    QorOMLog::Clear();
    int number = -3;
    EXPECT_EQ(numbering->GetSheetNumber(bad, number), E_UNEXPECTED);
    // The number still holds its starting value, so a refused request does not write to its
    // output.
    EXPECT_EQ(number, -3);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
}

TEST_F(DocumentTest, ALayoutWithoutCoreLayoutListsNothingAfterACheck) {
  QorBaseUnknown_var layout = NewLayout();
  // From here on the layout does not answer the core interface, while its other interfaces remain.
  Withhold(layout, IID_QorIVynCoreSheetsContainer);
  EXPECT_EQ(QorIVynSheetsContainer_var(layout)->GetSheetInstances().Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  QorListValQorBaseUnknown_var list;
  // The list starts with an entry so that emptying it can be told from leaving it alone. Here
  // GetSheetList succeeds and empties it.
  list.Append(layout);
  EXPECT_EQ(QorIZebSheetsContainer_var(layout)->GetSheetList(list), S_OK);
  EXPECT_EQ(list.Size(), 0);
}

// This differs from the test above in the interface that is missing. There the sheets container
// exists and has nothing to list, so GetSheetList returns S_OK with an empty list. Here the sheets
// container itself is missing, so every request fails and keeps its outputs.
TEST_F(DocumentTest, NumberingFailsWithoutTouchingItsOutputsWhenTheLayoutListsNoSheets) {
  // The refusal is set by class name and before the layout is made, unlike Withhold, which takes
  // one existing object.
  auto none = VynKit::Refusal("PCCMemVYNLayout", IID_QorIVynSheetsContainer);
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheetInstance = NewSheetInstance(NewSheet(), layout);
  QorIZebSheetsContainer_var numbering(layout);
  QorListValQorBaseUnknown_var list;
  list.Append(layout);
  int number = -1, count = -1;
  EXPECT_EQ(numbering->GetSheetList(list), E_UNEXPECTED);
  // The entry put in beforehand is still there: the failing call did not empty the list first.
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(numbering->GetSheetNumber(sheetInstance, number), E_UNEXPECTED);
  EXPECT_EQ(numbering->GetNumberOfSheets(count), E_UNEXPECTED);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(CheckLines(kNullHandler), 3);
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
}

// ---- the sheet ---------------------------------------------------------------------------------

QorCoreSheetData& CoreSheet(QorBaseUnknown* iSheet) { return QorCoreComponent::Of(iSheet)->Sheet(); }

// The core keeps one pair of numbers, 297 by 210, and an orientation. With orientation 0 the size
// is 297 by 210, with 1 it is 210 by 297; the stored width and height are not rewritten.
TEST_F(DocumentTest, ATurnedSheetExchangesWidthAndHeight) {
  QorBaseUnknown_var sheet = NewSheet();
  CoreSheet(sheet).width = 297;
  CoreSheet(sheet).height = 210;
  struct Case {
    int coreOrientation;
    double width, height;
    QorIVynSheet::Orientation orientation;
    int illegal;
  };
  // The last case shows that the two getters judge an unknown orientation differently. For 2 the
  // size is exchanged as for 1, while GetOrientation falls back to Landscape. The pair of calls
  // logs one illegal argument.
  const Case cases[] = {{0, 297, 210, QorIVynSheet::Landscape, 0},
                        {1, 210, 297, QorIVynSheet::Portrait, 0},
                        {2, 210, 297, QorIVynSheet::Landscape, 1}};
  QorIVynSheet_var vynSheet(sheet);
  for (const Case& c : cases) {
    QorOMLog::Clear();
    CoreSheet(sheet).orientation = c.coreOrientation;
    EXPECT_EQ(vynSheet->GetSheetSize(), QorVynSheetSize(c.width, c.height)) << c.coreOrientation;
    EXPECT_EQ(vynSheet->GetOrientation(), c.orientation) << c.coreOrientation;
    EXPECT_EQ(CheckLines(": Illegal arg"), c.illegal) << c.coreOrientation;
  }
}

// A fixed orientation of 0 or 1 allows only that value; with -1 or 2 the sheet can be turned
// freely. The value is converted first and compared with the fixed one afterwards. So 5 is logged
// and becomes 0: on a free sheet it turns 1 into 0 with S_OK, and on a sheet fixed to 0 it is
// accepted.
TEST_F(DocumentTest, SetOrientationRespectsTheFixedOrientationAlsoForRefusedValues) {
  struct Case {
    int fixed, value, before;
    HRESULT result;
    int after, illegal;
  };
  const Case cases[] = {
      {0, 1, 0, E_FAIL, 0, 0},
      {1, 0, 1, E_FAIL, 1, 0},
      {0, 0, 0, S_OK, 0, 0},
      {1, 1, 1, S_OK, 1, 0},
      {-1, 1, 0, S_OK, 1, 0},
      {2, 0, 1, S_OK, 0, 0},
      {2, 1, 0, S_OK, 1, 0},
      {-1, 5, 1, S_OK, 0, 1},
      {0, 5, 0, S_OK, 0, 1},
      // A value the converter refuses is written as 0: it may not turn a sheet fixed to 1.
      {1, 5, 1, E_FAIL, 1, 1},
  };
  for (const Case& c : cases) {
    // Each case gets a new sheet, so no orientation is carried over from the case before.
    QorBaseUnknown_var sheet = NewSheet();
    // The starting state is written into the core data directly; going through SetOrientation
    // would apply the very rule being tested.
    CoreSheet(sheet).fixedOrientation = c.fixed;
    CoreSheet(sheet).orientation = c.before;
    QorOMLog::Clear();
    // The cast lets the table pass 5, which is neither of the two orientations used here.
    const auto value = static_cast<QorIVynSheet::Orientation>(c.value);
    EXPECT_EQ(QorIVynSheet_var(sheet)->SetOrientation(value), c.result) << c.fixed << "/" << c.value;
    EXPECT_EQ(CoreSheet(sheet).orientation, c.after) << c.fixed << "/" << c.value;
    EXPECT_EQ(CheckLines(": Illegal arg"), c.illegal) << c.fixed << "/" << c.value;
    // The total equals the number of illegal arguments, so a refusal because of the fixed
    // orientation returns E_FAIL without logging anything.
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.illegal);
  }
}

TEST_F(DocumentTest, AFailedCoreWriteOfTheOrientationIsReported) {
  QorBaseUnknown_var sheet = NewSheet();
  QorCoreTestSwitches::SetOrientation.FailAlways();
  // A failed write gives E_UNEXPECTED with a check, which callers can tell from the silent E_FAIL
  // of a fixed orientation.
  EXPECT_EQ(QorIVynSheet_var(sheet)->SetOrientation(QorIVynSheet::Portrait), E_UNEXPECTED);
  EXPECT_EQ(CoreSheet(sheet).orientation, 0);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

// The core value 0 stands for FrameShown and 1 for FrameHidden. Starting at 0, setting FrameShown
// succeeds without a notification, and setting FrameHidden sends one. Repeating FrameHidden leaves
// the count at one.
TEST_F(DocumentTest, SetFrameModeAnnouncesAFrameChangeOnlyWhenTheValueChanges) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIVynSheet_var vynSheet(sheet);
  CoreSheet(sheet).frameValue = 0;
  EXPECT_EQ(vynSheet->SetFrameMode(QorIVynSheet::FrameShown), S_OK);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  EXPECT_EQ(vynSheet->SetFrameMode(QorIVynSheet::FrameHidden), S_OK);
  EXPECT_EQ(CoreSheet(sheet).frameValue, 1);
  EXPECT_EQ(vynSheet->GetFrameMode(), QorIVynSheet::FrameHidden);
  // The notification names the sheet itself as well as the kind of change, so one sent for another
  // object would not match.
  const std::string expected = "DispatchNotification(" + QorOMRecorder::Label(sheet) + ", QorZebModifyFrame)";
  EXPECT_EQ(QorOMRecorder::Texts("notify"), std::vector<std::string>{expected});
  EXPECT_EQ(vynSheet->SetFrameMode(QorIVynSheet::FrameHidden), S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("notify").size(), 1u);
  // A failed write announces nothing.
  QorCoreTestSwitches::SetFrameValue.FailAlways();
  EXPECT_EQ(vynSheet->SetFrameMode(QorIVynSheet::FrameShown), E_UNEXPECTED);
  EXPECT_EQ(QorOMRecorder::Texts("notify").size(), 1u);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

// Each property is written through one interface and read through the other, so the test passes
// only if both reach the same stored value.
TEST_F(DocumentTest, TheTwoFurtherPropertiesPassThroughBothSheetInterfaces) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIVynSheet_var vynSheet(sheet);
  QorIVynSheetInternal_var internal(sheet);
  ASSERT_TRUE(vynSheet && internal);
  EXPECT_EQ(vynSheet->SetRealProperty(2.5), S_OK);
  EXPECT_EQ(internal->SetTextProperty("title"), S_OK);
  double real = 0;
  QorUnicodeString text;
  EXPECT_EQ(internal->GetRealProperty(real), S_OK);
  EXPECT_EQ(vynSheet->GetTextProperty(text), S_OK);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(text, "title");
  // For these properties a failed write comes back as E_FAIL through both interfaces and leaves no
  // log line, unlike orientation and frame mode, which answer E_UNEXPECTED with a check.
  QorCoreTestSwitches::SetRealProperty.FailAlways();
  EXPECT_EQ(vynSheet->SetRealProperty(1.0), E_FAIL);
  EXPECT_EQ(internal->SetRealProperty(1.0), E_FAIL);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Without the core sheet, the getters of size, orientation and frame mode return a fixed default,
// and the other calls answer E_UNEXPECTED. Each call logs one check.
TEST_F(DocumentTest, ASheetWithoutCoreSheetAnswersItsDefaultsAfterChecks) {
  QorBaseUnknown_var sheet = NewSheet();
  Withhold(sheet, IID_QorIVynCoreSheet);
  QorIVynSheet_var vynSheet(sheet);
  QorIVynSheetInternal_var internal(sheet);
  QorIZebPrintArea_var area(sheet);
  EXPECT_EQ(vynSheet->GetSheetSize(), QorVynSheetSize(0, 0));
  EXPECT_EQ(vynSheet->GetOrientation(), QorIVynSheet::Landscape);
  EXPECT_EQ(vynSheet->GetFrameMode(), QorIVynSheet::FrameHidden);
  EXPECT_EQ(vynSheet->SetOrientation(QorIVynSheet::Portrait), E_UNEXPECTED);
  EXPECT_EQ(vynSheet->SetFrameMode(QorIVynSheet::FrameShown), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 5);
  double real = 0, rectangle[4] = {0, 0, 0, 0};
  QorUnicodeString text;
  EXPECT_EQ(vynSheet->GetRealProperty(real), E_UNEXPECTED);
  EXPECT_EQ(vynSheet->SetTextProperty("x"), E_UNEXPECTED);
  EXPECT_EQ(internal->GetTextProperty(text), E_UNEXPECTED);
  EXPECT_EQ(internal->SetRealProperty(1), E_UNEXPECTED);
  // The property calls log a null-pointer line where the others log a null-handle line, so the two
  // are counted separately.
  EXPECT_EQ(CheckLines(kNullPointer), 4);
  // The variable starts as true, so the false expected below must be written by the failing call.
  bool active = true;
  EXPECT_EQ(area->GetPrintArea(rectangle), E_UNEXPECTED);
  EXPECT_EQ(area->SetPrintArea(rectangle), E_UNEXPECTED);
  EXPECT_EQ(area->GetPrintAreaActivation(&active), E_UNEXPECTED);
  EXPECT_FALSE(active);
  EXPECT_EQ(area->SetPrintAreaActivation(true), E_UNEXPECTED);
  // The log has not been cleared since the start: five calls on the sheet and four on the print
  // area make nine.
  EXPECT_EQ(CheckLines(kNullHandler), 9);
  // Refused setters must not announce a change, SetFrameMode in particular.
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
}

// ---- print area ---------------------------------------------------------------------------------

TEST_F(DocumentTest, ThePrintAreaOfASheetAndOfItsInstanceAgree) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
  // Only an area that is both defined and active gives S_OK; the other three combinations give
  // S_FALSE.
  struct Case {
    bool defined, active;
    HRESULT result;
  };
  const Case cases[] = {{false, false, S_FALSE}, {false, true, S_FALSE}, {true, false, S_FALSE}, {true, true, S_OK}};
  for (const Case& c : cases) {
    QorIZebPrintArea_var sheetArea(sheet), instanceArea(instance);
    double rectangle[4] = {10, 20, 30, 40};
    if (c.defined) {
      // Everything is set through the instance and then read through both objects, which shows
      // that the instance works on the area of its sheet.
      EXPECT_EQ(instanceArea->SetPrintArea(rectangle), S_OK);
    } else {
      // The flag is cleared in the core data directly, because the area may still be defined from
      // an earlier case on the same sheet.
      CoreSheet(sheet).printAreaDefined = false;
    }
    EXPECT_EQ(instanceArea->SetPrintAreaActivation(c.active), S_OK);
    // Starting from the opposite value makes sure that the getter really writes its answer.
    bool active = !c.active;
    EXPECT_EQ(instanceArea->GetPrintAreaActivation(&active), S_OK);
    EXPECT_EQ(active, c.active);
    double read[4] = {0, 0, 0, 0};
    EXPECT_EQ(sheetArea->GetPrintArea(read), c.result) << c.defined << c.active;
    EXPECT_EQ(instanceArea->GetPrintArea(read), c.result) << c.defined << c.active;
    if (c.defined) {
      // This also covers the defined but inactive case: the result is S_FALSE, and the rectangle
      // is delivered all the same. Callers have to look at the result, not at the numbers.
      EXPECT_EQ(read[3], 40);
    }
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, ANullPrintAreaIsRefusedBeforeTheCoreIsAsked) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, NewLayout());
  // The sheet and its instance each have to check the pointer, with one null-pointer line for each
  // of the three calls.
  for (const QorBaseUnknown_var& owner : {sheet, instance}) {
    QorOMLog::Clear();
    QorIZebPrintArea_var area(owner);
    EXPECT_EQ(area->GetPrintArea(nullptr), E_UNEXPECTED);
    EXPECT_EQ(area->SetPrintArea(nullptr), E_UNEXPECTED);
    EXPECT_EQ(area->GetPrintAreaActivation(nullptr), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullPointer), 3);
  }
  // The refused SetPrintArea must not have marked the area as defined.
  EXPECT_FALSE(CoreSheet(sheet).printAreaDefined);
}

// The two directions report differently: a failed write returns E_FAIL, a failed read returns
// E_UNEXPECTED. Both calls together leave one false-condition line.
TEST_F(DocumentTest, FailuresOfTheCorePrintAreaAreReported) {
  QorBaseUnknown_var sheet = NewSheet();
  double rectangle[4] = {1, 2, 3, 4};
  QorIZebPrintArea_var area(sheet);
  QorCoreTestSwitches::SetPrintArea.FailNext();
  EXPECT_EQ(area->SetPrintArea(rectangle), E_FAIL);
  QorCoreTestSwitches::GetPrintArea.FailNext();
  EXPECT_EQ(area->GetPrintArea(rectangle), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(DocumentTest, ASheetInstanceWithoutSheetHasNoPrintArea) {
  QorBaseUnknown_var layout = NewLayout();
  // The instance refers to a view, so it has the interfaces of a sheet instance but no sheet whose
  // print area it could use.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNSheetInstance", NewView(), layout);
  double rectangle[4] = {1, 2, 3, 4};
  EXPECT_EQ(QorIZebPrintArea_var(odd)->GetPrintArea(rectangle), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

// ---- views containers of sheets and sheet instances --------------------------------------------

TEST_F(DocumentTest, ASheetWithoutViewsHasEmptyListsAndAllViewsSucceeds) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIVynViewsContainer_var views(sheet);
  EXPECT_EQ(views->GetViewInstances().Size(), 0);
  EXPECT_EQ(views->GetViews().Size(), 0);
  QorListValQorBaseUnknown_var all;
  // The list is filled beforehand to show that GetAllViews empties it, even when there is nothing
  // to put in.
  all.Append(sheet);
  EXPECT_EQ(QorIZebViewsContainer_var(sheet)->GetAllViews(all), S_OK);
  EXPECT_EQ(all.Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The core list holds i1, null, i2, a foreign object and i3. GetViewInstances returns all five
// entries, while GetViews skips the two unusable ones with a check each and keeps the repeated
// view: v1, v2, v1.
TEST_F(DocumentTest, ViewsKeepTheCoreOrderAndDuplicatesAndSkipWhatIsNoViewInstance) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var v1 = NewView(), v2 = NewView();
  QorBaseUnknown_var i1 = NewViewInstance(v1, sheet);
  QorIVynCoreViewsContainer_var(sheet)->AppendViewInstance(nullptr);
  QorBaseUnknown_var i2 = NewViewInstance(v2, sheet);
  QorIVynCoreViewsContainer_var(sheet)->AppendViewInstance(Session().CreateForeign("PCCMemSomethingElse"));
  QorBaseUnknown_var i3 = NewViewInstance(v1, sheet);
  QorIVynViewsContainer_var views(sheet);
  EXPECT_EQ(views->GetViewInstances().Size(), 5);
  EXPECT_EQ(ImplsOf(views->GetViews()), (std::vector<QorBaseUnknown*>{v1, v2, v1}));
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  // A sheet instance answers exactly its sheet's lists.
  QorBaseUnknown_var placed = NewSheetInstance(sheet, layout);
  QorIVynViewsContainer_var instanceViews(placed);
  // Comparing with the sheet's own answer rather than a fixed list ties the instance to whatever
  // its sheet returns, the unusable entries included.
  EXPECT_EQ(ImplsOf(instanceViews->GetViewInstances()), ImplsOf(views->GetViewInstances()));
  EXPECT_EQ(ImplsOf(instanceViews->GetViews()), ImplsOf(views->GetViews()));
  // The drawing infrastructure's view of the same list, filtered by interface.
  QorIZebViewsContainer_var zeb(placed);
  QorListValQorBaseUnknown_var all;
  EXPECT_EQ(zeb->GetAllViews(all), S_OK);
  EXPECT_EQ(ImplsOf(all), ImplsOf(views->GetViewInstances()));
  int count = 0;
  // Counting by interface leaves out the null and the foreign entry, so 3 of the 5 remain.
  EXPECT_EQ(zeb->GetNumberOfViews(count, IID_QorIVynViewInstance), S_OK);
  EXPECT_EQ(count, 3);
  int number = 0;
  // The number counts only entries with the requested interface: i2 is third in the raw list but
  // gets 2. This differs from GetSheetNumber, where skipped entries keep their position.
  EXPECT_EQ(zeb->GetViewNumber(i2, number, IID_QorIVynViewInstance), S_OK);
  EXPECT_EQ(number, 2);
}

TEST_F(DocumentTest, AViewInstanceWhoseReferenceIsNoViewIsNotAmongTheViews) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var notAView = Session().CreateReference("PCCMemSomethingElse");
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNViewInstance", notAView, sheet);
  QorIVynCoreViewsContainer_var(sheet)->AppendViewInstance(odd);
  QorIVynViewInstance_var oddInstance(odd);
  // GetView answers null without a log line, so the single check counted at the end comes from the
  // container that skips the entry. GetSheet, in contrast, logs a check of its own.
  EXPECT_FALSE(oddInstance->GetView());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(QorIVynViewsContainer_var(sheet)->GetViews().Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// A sheet instance finds its views through its sheet. Without a sheet the lists are empty, and
// GetAllViews still returns S_OK, so its success does not tell that there is a sheet.
TEST_F(DocumentTest, ASheetInstanceWhoseReferenceIsNoSheetHasNoViews) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNSheetInstance", NewView(), layout);
  QorIVynSheetInstance_var instance(odd);
  EXPECT_FALSE(instance->GetSheet());
  QorIVynViewsContainer_var views(odd);
  EXPECT_EQ(views->GetViewInstances().Size(), 0);
  EXPECT_EQ(views->GetViews().Size(), 0);
  QorListValQorBaseUnknown_var all;
  EXPECT_EQ(QorIZebViewsContainer_var(odd)->GetAllViews(all), S_OK);
  EXPECT_EQ(all.Size(), 0);
  // A father that is no layout.
  QorBaseUnknown_var underSheet = Session().CreateInstance("PCCMemVYNSheetInstance", NewSheet(), NewSheet());
  // The calls on the first instance have logged checks of their own, which must not be counted for
  // GetLayout.
  QorOMLog::Clear();
  EXPECT_FALSE(QorIVynSheetInstance_var(underSheet)->GetLayout());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, ASheetWithoutCoreViewsContainerListsNothingAfterACheck) {
  QorBaseUnknown_var sheet = NewSheet();
  // Only the core views container is withheld, so the sheet still offers its own container and
  // answers with an empty list.
  Withhold(sheet, IID_QorIVynCoreViewsContainer);
  EXPECT_EQ(QorIVynViewsContainer_var(sheet)->GetViews().Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// ---- annotation-set content, views containers of captures, father access -----------------------

TEST_F(DocumentTest, AnAnnotationSetSortsItsContentByKindInTheOrderOfItsInstances) {
  // One set receives a capture, an MBD view and, further down, an instance whose reference is
  // neither, so each list has something to leave out.
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var captureInstance = NewViewInstance(capture, set);
  QorBaseUnknown_var mbdInstance = NewViewInstance(mbd, set);
  // An instance whose reference is neither a view nor an MBD view is left out of the views.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNViewInstance", Session().CreateReference("PCCMemX"), set);
  QorIVynCoreViewsContainer_var(set)->AppendViewInstance(odd);
  QorIVynAnnotationSet_var content(set);
  ASSERT_TRUE(content);
  // GetViews returns both kinds in the order of the instances, and the four getters below each
  // pick one kind, either as reference or as instance.
  EXPECT_EQ(ImplsOf(QorIVynViewsContainer_var(set)->GetViews()), (std::vector<QorBaseUnknown*>{capture, mbd}));
  EXPECT_EQ(ImplsOf(content->GetCaptures()), (std::vector<QorBaseUnknown*>{capture}));
  EXPECT_EQ(ImplsOf(content->GetMBDViews()), (std::vector<QorBaseUnknown*>{mbd}));
  EXPECT_EQ(ImplsOf(content->GetCaptureInstances()), (std::vector<QorBaseUnknown*>{captureInstance}));
  EXPECT_EQ(ImplsOf(content->GetMBDViewInstances()), (std::vector<QorBaseUnknown*>{mbdInstance}));
  // Each element is the handle of the interface it was kept for.
  EXPECT_TRUE(QorIVynCapture_var(content->GetCaptures()[1]));
  // These lists count from 1: each holds one element, and index 1 reads it.
  EXPECT_TRUE(QorIMBDViewInstance_var(content->GetMBDViewInstances()[1]));
  // Leaving out the odd instance logs nothing here, whereas a sheet logs a check for such an
  // entry.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// A capture is shown in a set and is itself a container of views. The inner view is placed in the
// capture, not in its instance, so the instance can list it only by going through its capture.
TEST_F(DocumentTest, ACaptureInstanceAnswersTheViewsOfItsCapture) {
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var inner = NewView("MBDView");
  QorBaseUnknown_var captureInstance = NewViewInstance(capture, set);
  QorBaseUnknown_var innerInstance = NewViewInstance(inner, capture);
  QorIVynViewsContainer_var ofInstance(captureInstance), ofCapture(capture);
  EXPECT_EQ(ImplsOf(ofInstance->GetViewInstances()), (std::vector<QorBaseUnknown*>{innerInstance}));
  EXPECT_EQ(ImplsOf(ofInstance->GetViews()), (std::vector<QorBaseUnknown*>{inner}));
  EXPECT_EQ(ImplsOf(ofCapture->GetViews()), (std::vector<QorBaseUnknown*>{inner}));
  EXPECT_EQ(QorIVynCaptureInstance_var(captureInstance)->GetCapture()->GetImpl(), capture.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, InstancesAnswerTheirReferenceViewAndTheirFather) {
  QorBaseUnknown_var set = NewAnnotationSet();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var captureInstance = NewViewInstance(capture, set);
  QorIVynFatherAccess_var access(captureInstance);
  ASSERT_TRUE(access);
  // The reference view is what the instance shows, and the father is the component it was placed
  // in; here they are the capture and the set.
  EXPECT_EQ(access->GetReferenceView()->GetImpl(), capture.Get());
  EXPECT_EQ(access->GetFather()->GetImpl(), set.Get());
  // An MBD view instance whose reference is no view: null without a check; no father: a check.
  QorBaseUnknown_var odd =
      Session().CreateInstance("PCCMemMBDViewInstance", Session().CreateReference("PCCMemX"), nullptr);
  QorIVynFatherAccess_var oddAccess(odd);
  EXPECT_FALSE(oddAccess->GetReferenceView());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // The log was still empty after GetReferenceView, so the one check counted next belongs to the
  // missing father.
  EXPECT_FALSE(oddAccess->GetFather());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(DocumentTest, ComponentsWithoutTheirPlatformSideAnswerEmptyAfterChecks) {
  QorBaseUnknown_var set = NewAnnotationSet();
  // The content getters read the core views container, so without it they have nothing to sort:
  // each of the two calls returns an empty list and logs one check.
  Withhold(set, IID_QorIVynCoreViewsContainer);
  QorIVynAnnotationSet_var content(set);
  EXPECT_EQ(content->GetCaptures().Size(), 0);
  EXPECT_EQ(content->GetCaptureInstances().Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  QorOMLog::Clear();
  // A capture instance by late type that has no PLM side.
  QorBaseUnknown_var foreignInstance = Session().CreateInstance("PCCMemVYNCaptureInstance", nullptr, nullptr);
  // This instance has neither reference nor father, and withholding the PLM interface also removes
  // the way to ask for them. All three requests must cope with that null handle.
  Withhold(foreignInstance, IID_QorIVynPLMInstance);
  EXPECT_EQ(QorIVynViewsContainer_var(foreignInstance)->GetViews().Size(), 0);
  EXPECT_FALSE(QorIVynFatherAccess_var(foreignInstance)->GetFather());
  EXPECT_FALSE(QorIVynFatherAccess_var(foreignInstance)->GetReferenceView());
  // Four lines for three calls, so the number of checks is not simply one for each request.
  EXPECT_EQ(CheckLines(kNullHandler), 4);
}
