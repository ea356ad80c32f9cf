// The layering rules on a small table and a small tree of their own.
#include "LayeringRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dashes and the words "(the entry)" are outside backticks and so yield no names. The `after`
// row names a folder that does not exist, so reading past the end marker would raise an error as
// well as add a row.
const char* const kDocument = R"(# Map

Prose before the table is not read.

<!-- layering-table:begin -->
| folder | subsystem | may include every header of | may include the exported headers of | exported headers |
|---|---|---|---|---|
| `frame` | 1 | — | — | — |
| `interfaces` | 1 | `frame` | — | — |
| `factories` | 1 | `frame`, `interfaces` | — | `QorVynFactories.h` (the entry) |
| `views` | 3 | `frame`, `interfaces` | `factories` | `QorVynViewPart.h` |
<!-- layering-table:end -->

| `after` | 9 | `nothing` | — | — |
)";

// These paths are only text and need no files on disk. stray is here without a row in the table,
// which makes it a library folder that the check must report. The factories folder has an exported
// header, one that is not exported and a test header, one for each outcome.
const std::set<std::string> kFiles = {"frame/QorVynCheck.h",         "interfaces/QorIA.h",
                                      "factories/QorVynFactories.h", "factories/QorVynSheetFactory.h",
                                      "factories/Support_test.h",    "views/QorVynViewPart.h",
                                      "views/QorVynViewPart.cpp",    "views/V_test.cpp",
                                      "views/testing/Kit.h",         "stray/X.h"};

layering::Table FixtureTable() {
  std::vector<std::string> errors;
  layering::Table table = layering::ParseTable(kDocument, errors);
  // The streamed message is evaluated only when the expectation fails, and then errors has a first
  // element to show.
  EXPECT_TRUE(errors.empty()) << errors.front();
  return table;
}

}  // namespace

TEST(LayeringTable, RowsBetweenTheMarkersAreReadBottomFirst) {
  const layering::Table table = FixtureTable();
  // An assertion rather than an expectation, because the lines below index into rows and must not
  // run on a shorter table.
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[0].folder, "frame");
  EXPECT_TRUE(table.rows[0].uses.empty());
  const layering::Row* views = table.Find("views");
  ASSERT_NE(views, nullptr);
  // The subsystem is kept as the text of its cell, so it is compared as a string and not as a
  // number.
  EXPECT_EQ(views->subsystem, "3");
  EXPECT_EQ(views->uses, (std::set<std::string>{"frame", "interfaces"}));
  EXPECT_EQ(views->usesExported, (std::set<std::string>{"factories"}));
  EXPECT_EQ(views->exports, (std::set<std::string>{"QorVynViewPart.h"}));
  // The cell also holds prose after the name, and only the quoted part may reach the set.
  EXPECT_EQ(table.Find("factories")->exports, (std::set<std::string>{"QorVynFactories.h"}));
  EXPECT_EQ(table.Find("after"), nullptr) << "a row after the end marker is not part of the table";
}

TEST(LayeringTable, AMalformedTableIsRefused) {
  // Holds the begin marker, the titles and the separator, so the first row a case adds is the
  // third table line and is the first one to be parsed. The titles differ from those of the
  // fixture, which is harmless because these two lines are skipped unread.
  const std::string head =
      "<!-- layering-table:begin -->\n| folder | subsystem | uses | exported of | exports |\n|---|---|---|---|---|\n";
  const std::string end = "<!-- layering-table:end -->\n";
  struct Case {
    const char* what;
    std::string document;
    // A fragment of the expected message, so the line number in front of it does not have to be
    // repeated in each case.
    const char* error;
  };
  // The cases with an upward use also show that order matters, not existence: views does have a
  // row, but it comes after the row that names it. The self use fails for the same reason, since a
  // folder enters the index only after its own names are checked.
  const Case cases[] = {
      {"no markers", "| `frame` | 1 | — | — | — |\n", "no <!-- layering-table:begin -->"},
      {"no end marker", head + "| `frame` | 1 | — | — | — |\n", "no <!-- layering-table:end -->"},
      {"end before begin", end + head + "| `frame` | 1 | — | — | — |\n" + end, "before its begin marker"},
      {"empty table", head + end, "has no row"},
      {"four cells", head + "| `frame` | 1 | — | — |\n" + end, "five cells"},
      {"no folder", head + "| frame | 1 | — | — | — |\n" + end, "names one folder in backticks"},
      {"second row", head + "| `frame` | 1 | — | — | — |\n| `frame` | 1 | — | — | — |\n" + end, "second row"},
      {"upward use", head + "| `frame` | 1 | `views` | — | — |\n| `views` | 3 | `frame` | — | — |\n" + end,
       "frame names views, which is not a folder of a row above it"},
      {"upward exported use", head + "| `frame` | 1 | — | `views` | — |\n| `views` | 3 | — | — | — |\n" + end,
       "frame names views"},
      {"self use", head + "| `frame` | 1 | `frame` | — | — |\n" + end, "frame names frame"},
      {"export with folder", head + "| `views` | 3 | — | — | `views/QorVynViewPart.h` |\n" + end,
       "is named by its file name"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    layering::ParseTable(c.document, errors);
    bool found = false;
    // Every error is searched because one document may give several. With the end marker first,
    // for example, reading stops there, and the missing begin marker is reported too.
    for (const std::string& e : errors) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": expected an error with \"" << c.error << "\", got " << errors.size();
  }
}

TEST(LayeringIncludes, DirectivesAreReadWithTheirLineAndKind) {
  const std::string text =
      "// #include \"views/InAComment.h\" is not a directive\n"
      "#include \"views/QorVynViewPart.h\"\n"
      "  #  include <factories/QorVynFactories.h>  // spaced\n"
      "\n"
      "#include \"QorBaseUnknown.h\"\n";
  const std::vector<layering::Include> includes = layering::ReadIncludes(text);
  ASSERT_EQ(includes.size(), 3u);
  EXPECT_EQ(includes[0].path, "views/QorVynViewPart.h");
  EXPECT_FALSE(includes[0].angled);
  EXPECT_EQ(includes[0].line, 2);
  EXPECT_EQ(includes[1].path, "factories/QorVynFactories.h");
  EXPECT_TRUE(includes[1].angled);
  EXPECT_EQ(includes[1].line, 3);
  EXPECT_EQ(includes[2].line, 5);
}

TEST(LayeringIncludes, TestFilesAreToldByNameAndByTheirTestingFolder) {
  EXPECT_TRUE(layering::IsTestFile("views/V_test.cpp"));
  EXPECT_TRUE(layering::IsTestFile("factories/Support_test.h"));
  EXPECT_TRUE(layering::IsTestFile("views/testing/Kit.h"));
  EXPECT_FALSE(layering::IsTestFile("views/QorVynViewPart.cpp"));
  // The word inside a file name does not make a test file; it has to be a whole directory of the
  // path.
  EXPECT_FALSE(layering::IsTestFile("views/QorVynTestingHelper.h"));
}

TEST(LayeringCheck, EachIncludeIsAllowedOrRefusedWithItsRule) {
  const layering::Table table = FixtureTable();
  struct Case {
    const char* file;
    const char* directive;
    const char* rule;  // empty: allowed
  };
  // Some including files, such as newfolder/A.cpp, are not in kFiles. CheckFile looks up only the
  // included headers there, and takes the including folder from the path itself.
  const Case cases[] = {
      // The folder's own headers, the folders it uses, the exported headers of the others.
      {"views/QorVynViewPart.cpp", "#include \"views/QorVynViewPart.h\"", ""},
      {"views/QorVynViewPart.cpp", "#include \"frame/QorVynCheck.h\"", ""},
      {"views/QorVynViewPart.cpp", "#include \"factories/QorVynFactories.h\"", ""},
      {"views/QorVynViewPart.cpp", "#include \"factories/QorVynSheetFactory.h\"",
       "views may include only the exported headers of factories (QorVynFactories.h)"},
      {"views/QorVynViewPart.cpp", "#include <factories/QorVynSheetFactory.h>", "only the exported headers"},
      {"interfaces/QorIA.h", "#include \"views/QorVynViewPart.h\"", "interfaces may not include views"},
      {"frame/QorVynCheck.h", "#include \"interfaces/QorIA.h\"", "frame may not include interfaces"},
      {"factories/QorVynFactories.h", "#include \"views/QorVynViewPart.h\"", "factories may not include views"},
      // Library headers are named from the root by their folder.
      {"views/QorVynViewPart.cpp", "#include \"QorVynViewPart.h\"", "write \"views/QorVynViewPart.h\""},
      {"views/QorVynViewPart.cpp", "#include \"./QorVynViewPart.h\"", "write \"views/QorVynViewPart.h\""},
      {"views/V_test.cpp", "#include \"../factories/QorVynFactories.h\"", "write \"factories/QorVynFactories.h\""},
      {"views/QorVynViewPart.cpp", "#include \"testing/Kit.h\"", "write \"views/testing/Kit.h\""},
      {"views/testing/Kit.h", "#include \"../QorVynViewPart.h\"", "write \"views/QorVynViewPart.h\""},
      // Platform, system and outside headers are not the table's business.
      {"views/QorVynViewPart.cpp", "#include \"QorBaseUnknown.h\"", ""},
      {"views/QorVynViewPart.cpp", "#include <string>", ""},
      {"views/QorVynViewPart.cpp", "#include \"gtest/gtest.h\"", ""},
      {"views/QorVynViewPart.cpp", "#include \"../../platform/om/QorBaseUnknown.h\"", ""},
      // Test headers are for tests, which may share those of every folder but follow their row.
      {"views/QorVynViewPart.cpp", "#include \"factories/Support_test.h\"", "a test header is for test files only"},
      {"views/QorVynViewPart.cpp", "#include \"views/testing/Kit.h\"", "a test header is for test files only"},
      {"views/V_test.cpp", "#include \"factories/Support_test.h\"", ""},
      {"views/V_test.cpp", "#include \"views/testing/Kit.h\"", ""},
      {"views/testing/Kit.h", "#include \"factories/Support_test.h\"", ""},
      {"views/V_test.cpp", "#include \"factories/QorVynSheetFactory.h\"", "only the exported headers"},
      {"interfaces/Itf_test.cpp", "#include \"views/QorVynViewPart.h\"", "interfaces may not include views"},
      // Every folder has its row.
      {"views/QorVynViewPart.cpp", "#include \"stray/X.h\"", "folder stray has no row"},
      {"stray/X.h", "#include \"frame/QorVynCheck.h\"", "folder stray has no row"},
      {"newfolder/A.cpp", "#include \"views/QorVynViewPart.h\"", "folder newfolder has no row"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("// a file\n\n") + c.directive + "\n";
    const std::vector<layering::Violation> found = layering::CheckFile(table, c.file, text, kFiles);
    const std::string what = std::string(c.file) + ": " + c.directive;
    // An empty rule string has the terminator as its first character and marks an include that
    // must be allowed.
    if (!*c.rule) {
      EXPECT_TRUE(found.empty()) << what << " is refused: " << found.front().rule;
      continue;
    }
    // Exactly one violation is expected, since each include stops at the first rule it breaks. The
    // assertion also protects the access to found[0] below.
    ASSERT_EQ(found.size(), 1u) << what << " is allowed";
    EXPECT_NE(found[0].rule.find(c.rule), std::string::npos) << what << ": " << found[0].rule;
    EXPECT_EQ(found[0].file, c.file);
    EXPECT_EQ(found[0].line, 3) << what;
  }
}

TEST(LayeringCheck, EveryOffendingLineOfAFileIsReported) {
  const std::string text =
      "#include \"interfaces/QorIA.h\"\n"
      "#include \"views/QorVynViewPart.h\"\n"
      "#include \"QorIA.h\"\n"
      "#include \"frame/QorVynCheck.h\"\n"
      "#include \"views/QorVynViewPart.h\"\n";
  const std::vector<layering::Violation> found =
      layering::CheckFile(FixtureTable(), "interfaces/QorIB.h", text, kFiles);
  // The violations come in the order of the lines, which the indexes below rely on.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].include, "views/QorVynViewPart.h");
  EXPECT_EQ(found[1].line, 3);
  EXPECT_NE(found[1].rule.find("write \"interfaces/QorIA.h\""), std::string::npos);
  EXPECT_EQ(found[2].line, 5);
}
