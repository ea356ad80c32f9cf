// The frame: check lines, settings and the registration table.
#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"

#include "QorOMSystem.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class CheckLineTest : public VynKitTest {
 protected:
  void SetUp() override { VynKitTest::SetUp(); }
  void TearDown() override {
    // The stage outlives a single test; left at 1, it would send the lines of later tests to the
    // abend log and not to the error log.
    QorOMLog::SetDevelopmentStage(0);
    VynKitTest::TearDown();
  }
};

TEST_F(CheckLineTest, LineFormatCutsKindTextAndPath) {
  // The rows also fix the line number's minimum width of four: 12 is padded with two spaces, while
  // 12345 takes all five digits. The second text is cut after its 40th character, in the middle of
  // a word.
  struct Case {
    const char* kind;
    const char* text;
    const char* file;
    int line;
    const char* expected;
  } cases[] = {
      {"ON POINTER ", "NULL handler", "VynModeler/layout/A.cpp", 12,
       ">> ASSERTION FAILED ON POINTER : NULL handler [File: VynModeler/layout/A.cpp:  12].<<\n"},
      {"BOOL IS FALSE", "This feature doesnt have the requested attribute", "a.cpp", 12345,
       ">> ASSERTION FAILED BOOL IS FALSE: This feature doesnt have the requested a [File: a.cpp:12345].<<\n"},
      {"", "standard info invalid", "b.cpp", 7, ">> ASSERTION FAILED : standard info invalid [File: b.cpp:   7].<<\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(QorVynFormatCheckLine(c.kind, c.text, c.file, c.line), c.expected);

  // Both strings exceed their limits. Finding 32 letters before the colon, and no run of 33, pins
  // the cut exactly; 128 and 129 do the same for the path.
  std::string longKind(40, 'k'), longPath(200, 'p');
  std::string line = QorVynFormatCheckLine(longKind.c_str(), "", longPath.c_str(), 1);
  EXPECT_NE(line.find(std::string(32, 'k') + ":"), std::string::npos);
  EXPECT_EQ(line.find(std::string(33, 'k')), std::string::npos);
  EXPECT_NE(line.find(std::string(128, 'p') + ":"), std::string::npos);
  EXPECT_EQ(line.find(std::string(129, 'p')), std::string::npos);
  EXPECT_LE(line.size(), 286u);
}

TEST_F(CheckLineTest, AFailedCheckGoesToTheErrorLog) {
  const void* none = nullptr;
  bool failed = VYN_NULL(none, "NULL handler");
  EXPECT_TRUE(failed);
  auto errors = QorOMLog::Errors();
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test. It stops before the
  // line number, which changes whenever this source is edited.
  EXPECT_EQ(
      errors[0].rfind(">> ASSERTION FAILED ON POINTER : NULL handler [File: VynModeler/frame/QorVynFrame_test.cpp:", 0),
      0u);
  EXPECT_TRUE(QorOMLog::Abends().empty());
  EXPECT_FALSE(VYN_FALSE(1 == 1, ""));
  // Still one line: the check that held just above wrote nothing.
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(CheckLineTest, IntegerCheckWritesTheValueIntoTheKind) {
  VYN_FAILED_INT(-7, "Invalid enum value!");
  auto errors = QorOMLog::Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind(">> ASSERTION FAILED ON INT VALUE (VAL=-7): Invalid enum value! [File:", 0), 0u);
}

TEST_F(CheckLineTest, AtADevelopmentStageTheLineIsPrintedThenAbended) {
  QorOMLog::SetDevelopmentStage(1);
  testing::internal::CaptureStdout();
  VYN_FAILED("Store Starter FAILED");
  std::string printed = testing::internal::GetCapturedStdout();
  auto abends = QorOMLog::Abends();
  ASSERT_EQ(abends.size(), 1u);
  // The same text must reach both outputs, its final newline included.
  EXPECT_EQ(printed, abends[0]);
  EXPECT_EQ(printed.rfind(">> ASSERTION FAILED : Store Starter FAILED", 0), 0u);
  // The two routes exclude each other: at a development stage nothing goes to the error log.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST(Settings, TheFourWaysOfReading) {
  ::unsetenv("VYN_QMV_CAPPING_PERFO");
  ::setenv("VYN_VIEW_CONNECT_QMV", "abc", 1);
  ::setenv("HASGRID", "0", 1);
  // The same reader objects serve the whole test, because the later part checks what each one
  // remembers from its first reading.
  QorVynSetting capping("VYN_QMV_CAPPING_PERFO"), connect("VYN_VIEW_CONNECT_QMV"), grid("HASGRID"),
      each("ActivateStreamOnLayoutAndOnAS"), supports("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV");
  EXPECT_EQ(capping.Value(), 0);  // unset integer: its default
  EXPECT_EQ(connect.Value(), 0);  // not a number: 0
  EXPECT_TRUE(grid.IsOn());       // presence: "0" is on
  ::unsetenv("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV");
  EXPECT_EQ(supports.Value(), 1);  // default 1

  // Read once: a later change is not seen until the readers are reset.
  ::setenv("VYN_VIEW_CONNECT_QMV", "3", 1);
  ::unsetenv("HASGRID");
  // The variable now says 3, but the 0 read from "abc" is kept until the reset; after it the same
  // reader gives 3.
  EXPECT_EQ(connect.Value(), 0);
  EXPECT_TRUE(grid.IsOn());
  QorVynSettings::ResetForTests();
  EXPECT_EQ(connect.Value(), 3);
  EXPECT_FALSE(grid.IsOn());

  // Read at each use.
  ::unsetenv("ActivateStreamOnLayoutAndOnAS");
  EXPECT_FALSE(each.IsOn());
  ::setenv("ActivateStreamOnLayoutAndOnAS", "", 1);
  EXPECT_TRUE(each.IsOn());
  ::unsetenv("ActivateStreamOnLayoutAndOnAS");
  ::unsetenv("VYN_VIEW_CONNECT_QMV");
}

TEST(Settings, TheTableHoldsEveryVariableOnce) {
  const auto& table = QorVynSettingsTable();
  EXPECT_EQ(table.size(), 27u);
  // The inner loop starts at i + 1, so each pair is compared once and no entry with itself: 27
  // entries give 351 comparisons.
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i + 1; j < table.size(); ++j) EXPECT_STRNE(table[i].name, table[j].name);
  EXPECT_EQ(QorVynSettingDefOf("VYN_NEW_VISU_TRACES").way, QorVynSettingWay::AtFirstUseInteger);
}

TEST(Names, TextsAreTheSystemsOwn) {
  EXPECT_EQ(VynName_SymbolRefManager, "`VynSymbolRefManager`#14@`VynSymb.feat`");
  EXPECT_EQ(VynName_NoteView, "NoteView");
  EXPECT_TRUE(VynName_PrintKsrDumpPath.IsEmpty());
  int count = 0;
  QorVynNameConstants(count);
  // Counts the entries of the name table. VynName_PrintKsrDumpPath is not among them, so a new
  // constant added to that table changes this number.
  EXPECT_EQ(count, 41);
}

TEST(RegistrationTable, NullSlotsAtBothEndsAndEveryEntryAnswersTheModule) {
  QorOMModuleInfo table = QorVynRegistrationTable();
  ASSERT_NE(table.first, nullptr);
  EXPECT_EQ(*table.first, nullptr);
  EXPECT_EQ(*table.last, nullptr);
  int entries = 0;
  // Both end slots are skipped. table.last points at the closing null slot itself and not past it,
  // so the loop stops before calling it.
  for (QorOMEntry const* slot = table.first + 1; slot < table.last; ++slot) {
    // Has to be an ASSERT, since the slot is called on the next line.
    ASSERT_NE(*slot, nullptr) << "slot " << (slot - table.first);
    EXPECT_EQ((*slot)(), QorVynModule());
    ++entries;
  }
  // An empty table would pass the loop without testing anything.
  EXPECT_GT(entries, 0);
  EXPECT_EQ(QorOMRuntime::MisbehavingEntries(), 0);
  // No library class competes with another, or with a platform stand-in, for one (type, interface).
  EXPECT_EQ(QorOMRuntime::RegistrationConflicts(), std::vector<std::string>{});
  EXPECT_EQ(QorVynModelerFrameworkMarker(), 1);
}

}  // namespace
