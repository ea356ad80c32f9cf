// The sheet factory: format and orientation of every new sheet, and its "svg" stream.
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorIVynCoreSheet.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorZebKBENewAttributes.h"
#include "factories/QorVynFactories.h"

namespace {
// A check line reads "kind|message". The factory's handle checks carry the message "NULL handler",
// while its checks on results have an empty one, which leaves nothing after the bar.
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kBoolFalse = "BOOL IS FALSE|";

// The start values differ from what a built sheet should show: orientation is 0 or 1 and the
// custom flag is false after a build. A value that was not read therefore fails the comparison
// instead of passing by chance.
struct CoreSheetValues {
  int orientation = -1;
  QorUnicodeString name;
  double width = 0.0, height = 0.0;
  bool custom = true;
};

// A component that is no core sheet gives the start values back. The results of the getters are
// not tested, so the comparisons in the tests have to reveal a failed read.
CoreSheetValues ValuesOf(QorBaseUnknown* iSheet) {
  CoreSheetValues values;
  QorIVynCoreSheet_var core(iSheet);
  if (!core) return values;
  core->GetOrientation(values.orientation);
  core->GetFormatName(values.name);
  core->GetFormatSize(values.width, values.height);
  core->GetCustomFormat(values.custom);
  return values;
}

std::vector<std::string> TracesOn(const std::string& iLabel) {
  std::vector<std::string> traces;
  // Keeps the setter calls whose first argument is the labelled object: the text must begin with
  // "Set", and the label must follow an opening bracket.
  for (const std::string& t : QorOMRecorder::Texts("trace"))
    if (t.find("(" + iLabel) != std::string::npos && t.rfind("Set", 0) == 0) traces.push_back(t);
  return traces;
}
}  // namespace

class SheetFactoryTest : public FactoriesTest {
 protected:
  void TearDown() override { FactoriesTest::TearDown(); }
};

TEST_F(SheetFactoryTest, TheFirstBuildTakesTheFirstStandardFormatAndLaterBuildsApplyIt) {
  QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory();
  // Tracing is switched on before the first build, because the order of that build's setter calls
  // is compared below.
  QorCoreTestSwitches::TraceCalls(true);
  QorIVynSheet_var first = factory->BuildVynSheet();
  ASSERT_TRUE(first);
  // The format the factory took: the first of the new sheet's standard formats.
  QorListValQorBaseUnknown_var formats;
  // The expected values are read from the new sheet's own standard instead of being written out,
  // so the test does not depend on which format comes first in the catalogue.
  ASSERT_EQ(QorIZebFormatsManager_var(first)->GetStandardFormats(formats), S_OK);
  ASSERT_GT(formats.Size(), 0);
  QorIZebFormat_var format(formats[1]);
  QorUnicodeString name;
  double width = 0, height = 0;
  format->GetName(name);
  format->GetSize(width, height);
  int code = 0;
  format->GetOrientation(code);
  const int orientation = code == 2 ? 1 : 0;  // portrait code 2, else landscape
  const std::string label = QorOMRecorder::Label(first);
  // Orientation, name, size and custom flag, in that order.
  EXPECT_EQ(TracesOn(label), (std::vector<std::string>{
                                 "SetOrientation(" + label + ", " + std::to_string(orientation) + ")",
                                 "SetFormatName(" + label + ", " + name.str() + ")",
                                 "SetFormatSize(" + label + ", " + QorUnicodeString().BuildFromNum(width).str() + ", " +
                                     QorUnicodeString().BuildFromNum(height).str() + ")",
                                 "SetCustomFormat(" + label + ", false)",
                             }));
  // The traces show the calls that were made; reading the core sheet back shows that the values
  // also arrived there.
  CoreSheetValues values = ValuesOf(first);
  EXPECT_EQ(values.orientation, orientation);
  EXPECT_EQ(values.name, name);
  // Exact comparison of doubles is fine here, since the size is handed over without any
  // arithmetic.
  EXPECT_EQ(values.width, width);
  EXPECT_EQ(values.height, height);
  EXPECT_FALSE(values.custom);

  // The second sheet gets the same format through the sheet format, then the same orientation.
  QorIVynSheet_var second = factory->BuildVynSheet();
  ASSERT_TRUE(second);
  CoreSheetValues again = ValuesOf(second);
  EXPECT_EQ(again.name, name);
  EXPECT_EQ(again.orientation, orientation);
  // Only the last trace is compared. ApplyKeptFormat sets the orientation after the format, and
  // applying the format may leave setter traces of its own before it.
  EXPECT_EQ(TracesOn(QorOMRecorder::Label(second)).back(),
            "SetOrientation(" + QorOMRecorder::Label(second) + ", " + std::to_string(orientation) + ")");
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Two sheets from one factory cover both routes, the first standard format and the kept one; the
// stream hook must run after either.
TEST_F(SheetFactoryTest, TheSvgStreamOfEverySheetIsActivatedOnce) {
  QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory();
  QorIVynSheet_var first = factory->BuildVynSheet(), second = factory->BuildVynSheet();
  ASSERT_TRUE(first && second);
  std::vector<std::string> streams = QorOMRecorder::Texts("stream");
  ASSERT_EQ(streams.size(), 2u);
  for (const std::string& s : streams) EXPECT_NE(s.find(", ALTERNATIVE, svg, SVG)"), std::string::npos) << s;
  // Two entries alone could also come from one sheet activated twice; different texts show that
  // each belongs to its own sheet.
  EXPECT_NE(streams[0], streams[1]);
}

TEST_F(SheetFactoryTest, AKnowledgeContextGivesFormatAndOrientationAndTheOrientationFollowsItsFormat) {
  QorDrwStandardDefinition open;
  open.Name = "OPEN";
  // In the cases below this square format accepts both orientations. It shows the requested
  // orientation taken as it is, whereas the ISO formats used here force their own.
  open.SheetFormats.emplace_back("OPEN Square", 500.0, 500.0, 0);
  open.SheetStyles.emplace_back("OPEN Square", open.SheetFormats.back());
  ASSERT_EQ(QorDrwStandardCatalog::Define(open), S_OK);
  struct Case {
    const char* name;
    const char* standard;
    const char* style;
    const char* orientation;  // text of ZEB_SHEETORIENT, null: absent
    int expectedOrientation;
    const char* expectedFormat;  // null: the first standard format (no format from the context)
  };
  // In the first row "Portrait" sets 1, the landscape format refuses it and the factory flips it
  // to 0. The second row runs the other way, from 0 to 1. The "Sideways" row stays at the start
  // value 0 because neither text matches and the open format accepts it.
  const Case cases[] = {
      {"portrait asked, landscape format", "ISO", "ISO A3 Landscape", "Portrait", 0, "ISO A3 Landscape"},
      {"landscape asked, portrait format", "ISO", "ISO A3 Portrait", "Landscape", 1, "ISO A3 Portrait"},
      {"portrait asked, portrait format", "ISO", "ISO A4 Portrait", "Portrait", 1, "ISO A4 Portrait"},
      {"portrait asked, open format", "OPEN", "OPEN Square", "Portrait", 1, "OPEN Square"},
      {"unknown text, open format", "OPEN", "OPEN Square", "Sideways", 0, "OPEN Square"},
      {"no orientation: nothing read", "ISO", "ISO A3 Portrait", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check lines of the previous row must be gone, since each row expects none of its own.
    QorOMLog::Clear();
    QorInstanciationContext context;
    QorIInstance_var proxy = QorKBEInstance::Make("Sheet.Proxy", QorKBEType::Make("VYNSheet"));
    context.SetProxy(proxy);
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, c.standard);
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETSTYLE, c.style);
    // A null text leaves the argument out altogether; that absence is what makes the constructor
    // stop before it reads the standard and the style.
    if (c.orientation) context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, c.orientation);
    QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory(&context);
    ASSERT_TRUE(factory);
    QorIVynSheet_var sheet = factory->BuildVynSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(VynKit::CheckLineTexts().empty());
    CoreSheetValues values = ValuesOf(sheet);
    EXPECT_EQ(values.orientation, c.expectedOrientation);
    if (c.expectedFormat) {
      EXPECT_EQ(values.name, c.expectedFormat);
    } else {
      EXPECT_EQ(values.name, "ISO A0 Landscape");  // the first format of the sheet's own standard
    }
  }
}

TEST_F(SheetFactoryTest, AStandardWithoutFormatsGivesChecksAndNoSheet) {
  // No context is given, so the factory holds no format and has to ask the new sheet's standard
  // during the build.
  QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory();
  const int before = SessionCount();
  // The sheets' standard offers no format while the build runs.
  QorDrwStandardDefinition empty = QorDrwStandardCatalog::BuiltInISO();
  empty.SheetFormats.clear();
  empty.SheetStyles.clear();
  ASSERT_EQ(QorDrwStandardCatalog::Define(empty), S_OK);
  // Five lines are expected below: two from the formats manager, one from
  // ApplyFirstStandardFormat, one from the build that ran the hook, and the null handle in
  // BuildVynSheet.
  EXPECT_TRUE(!factory->BuildVynSheet());
  // The built-in standard is put back before the results are compared, as the second build below
  // needs its formats.
  ASSERT_EQ(QorDrwStandardCatalog::Define(QorDrwStandardCatalog::BuiltInISO()), S_OK);
  // The formats manager refuses the empty offer (two lines), then the factory and the build stop.
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (std::vector<std::string>{kBoolFalse, kBoolFalse, kBoolFalse, kBoolFalse, kNullHandler}));
  // An unchanged count shows that the half-built sheet was taken out again.
  EXPECT_EQ(SessionCount(), before);
  // The factory took no format: the next build takes the first format of the standard.
  QorOMLog::Clear();
  QorIVynSheet_var sheet = factory->BuildVynSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ValuesOf(sheet).name, "ISO A0 Landscape");
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Covers the four writes of ApplyFirstStandardFormat, one failing at a time.
TEST_F(SheetFactoryTest, AFailedStepOfTheHooksFailsTheBuild) {
  const std::pair<const char*, QorFailureSwitch*> steps[] = {
      {"orientation", &QorCoreTestSwitches::SetOrientation},
      {"format name", &QorCoreTestSwitches::SetFormatName},
      {"format size", &QorCoreTestSwitches::SetFormatSize},
      {"custom flag", &QorCoreTestSwitches::SetCustomFormat},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    QorOMLog::Clear();
    const int before = SessionCount();
    step->FailNext();
    // Each step needs a new factory: one that had already kept a format would go through
    // ApplyKeptFormat and miss the code under test.
    EXPECT_TRUE(!QorVynFactories::VynSheetFactory()->BuildVynSheet());
    // The failed write logs the first line, the build that ran the hook the second, and
    // BuildVynSheet the null handle.
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kBoolFalse, kBoolFalse, kNullHandler}));
    EXPECT_EQ(SessionCount(), before);
  }
}

TEST_F(SheetFactoryTest, TheStandardSetters) {
  QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory();
  EXPECT_EQ(factory->SetParamStandard(nullptr), E_UNEXPECTED);
  // A sheet is a real component that does not answer QorIDrwStandard, so it gets past a plain null
  // test and fails at the interface.
  QorIVynSheet_var notAStandard = factory->BuildVynSheet();
  // Drops the line logged for the null standard, so the final comparison covers just the two calls
  // that follow.
  QorOMLog::Clear();
  EXPECT_EQ(factory->SetParamStandard(notAStandard), E_UNEXPECTED);
  QorCoreTestSwitches::SetParamStandardRuntime.FailNext();
  EXPECT_EQ(factory->SetParamStandardRuntime("ANSI", 1), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kBoolFalse}));
}
