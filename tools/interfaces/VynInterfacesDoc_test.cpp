/*
 * Checks the generated interfaces document, first on a small hand-made table and then on the real
 * library. SmallTable and SmallFiles supply the two inputs of the constructor, and Section and
 * Headings cut its text into lines that can be compared. The last test builds the document from
 * the loaded library and compares it with the file in the project, so it fails whenever the two
 * drift apart.
 */
#include "VynInterfacesDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using How = VynRegistrationTable::How;

// Derives the kind from iHow, so that the two fields of an entry cannot contradict each other.
VynRegistrationTable::Entry Extension(int iSlot, std::string iInterface, std::string iClass, How iHow,
                                      std::vector<std::string> iLateTypes) {
  VynRegistrationTable::Entry entry;
  entry.slot = iSlot;
  entry.kind = iHow == How::BOA ? "extension-boa" : iHow == How::TIE ? "extension-tie" : "extension";
  entry.how = iHow;
  entry.interfaceName = std::move(iInterface);
  entry.className = std::move(iClass);
  entry.lateTypes = std::move(iLateTypes);
  return entry;
}

// Leaves how at its default. The expected counts hold only if that default is How::None, because
// the constructor skips such entries when it gathers rows and classes.
VynRegistrationTable::Entry Other(int iSlot, std::string iKind, std::string iInterface, std::string iName) {
  VynRegistrationTable::Entry entry;
  entry.slot = iSlot;
  entry.kind = std::move(iKind);
  entry.interfaceName = std::move(iInterface);
  entry.className = std::move(iName);
  return entry;
}

// A small table: registrations out of order, one twice, a function and two interfaces of the library's own.
std::vector<VynRegistrationTable::Entry> SmallTable() {
  // Slot 7 repeats slot 1 in all but the slot number, which is not part of a row, so five
  // extension entries give four rows.
  return {
      Extension(1, "QorIZeb", "QorEVynViewZeb", How::BOA, {"PCCMemVYNView", "PCCMemVYNViewInstance"}),
      Other(2, "interface", "QorIVynOwn", "-"),
      Extension(3, "QorIVynOwn", "QorVynFactory", How::TIE, {"QorNull"}),
      Extension(4, "QorIZeb", "QorAnswerFirst", How::Own, {"QorNull"}),
      Other(5, "function", "-", "VynExporter"),
      Extension(6, "QorIAbc", "QorEVynViewZeb", How::TIE, {"PCCMemVYNView", "PCCMemVYNViewInstance"}),
      Extension(7, "QorIZeb", "QorEVynViewZeb", How::BOA, {"PCCMemVYNView", "PCCMemVYNViewInstance"}),
      Other(8, "interface", "QorIVynUnanswered", "-"),
  };
}

VynClassFiles SmallFiles() {
  VynClassFiles files;
  files.AddSource("VynModeler/views/QorEVynViewZeb.cpp", "QOR_IMPLEMENT_CLASS(QorEVynViewZeb, K, B)");
  // Two classes share this file. Only QorVynFactory differs from the file's stem, so it alone is
  // listed as living in a file of another name.
  files.AddSource("VynModeler/factories/QorVynFactories.cpp",
                  "QOR_IMPLEMENT_CLASS(QorVynFactory, K, B)\nQOR_IMPLEMENT_CLASS(QorVynFactories, K, B)");
  files.AddSource("VynModeler/visu2d/Helpers.cpp", "QOR_IMPLEMENT_CLASS(QorAnswerFirst, K, B)");
  // Has no entry in SmallTable, which shows that the last section is built from the files and not
  // from the registrations.
  files.AddSource("VynModeler/visu2d/Unregistered.cpp", "QOR_IMPLEMENT_CLASS(QorNotRegistered, K, B)");
  return files;
}

// The lines of the section under the heading, up to the next heading.
std::vector<std::string> Section(const std::string& iText, const std::string& iHeading) {
  std::vector<std::string> lines;
  std::istringstream in(iText);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // The trailing space matters: it keeps the title, which starts with a single #, from counting
    // as a section heading.
    if (line.rfind("## ", 0) == 0) {
      // The next heading ends the wanted section, so a later one with the same title would not be
      // merged into it.
      if (inside) break;
      inside = line == iHeading;
      continue;
    }
    // Blank lines are dropped, so the expected lists need not repeat the spacing around tables.
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Headings(const std::string& iText) {
  std::vector<std::string> headings;
  std::istringstream in(iText);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("## ", 0) == 0) headings.push_back(line);
  return headings;
}

}  // namespace

// The rows are entered out of order and one is doubled; the expected tables show them sorted by
// class name, with the double gone.
TEST(VynInterfacesDocTest, OneSortedTablePerAnsweredInterface) {
  const VynInterfacesDoc doc(SmallTable(), SmallFiles());
  EXPECT_TRUE(doc.Problems().empty());
  const std::vector<std::string> headings = {"## `QorIAbc`", "## `QorIVynOwn`", "## `QorIZeb`",
                                             "## Interfaces the library registers that none of its classes answers",
                                             "## Classes in a file of another name"};
  EXPECT_EQ(Headings(doc.Text()), headings);
  const std::vector<std::string> zeb = {
      "| class | how | late types | file |", "|---|---|---|---|",
      "| `QorAnswerFirst` | own | its own objects (\"QorNull\") | `VynModeler/visu2d/Helpers.cpp` |",
      "| `QorEVynViewZeb` | BOA | PCCMemVYNView, PCCMemVYNViewInstance | `VynModeler/views/QorEVynViewZeb.cpp` |"};
  EXPECT_EQ(Section(doc.Text(), "## `QorIZeb`"), zeb);
  const std::vector<std::string> own = {
      "One of the library's own interfaces (registered by its identifier).", "| class | how | late types | file |",
      "|---|---|---|---|",
      "| `QorVynFactory` | TIE | its own objects (\"QorNull\") | `VynModeler/factories/QorVynFactories.cpp` |"};
  EXPECT_EQ(Section(doc.Text(), "## `QorIVynOwn`"), own);
  // Two rows for QorIZeb and one each for QorIAbc and QorIVynOwn make 4 registrations.
  // QorEVynViewZeb answers two interfaces but counts as one class, which makes 3.
  EXPECT_NE(doc.Text().find("3 interfaces, 3 classes, 4 registrations."), std::string::npos);
}

TEST(VynInterfacesDocTest, NamesTheUnansweredInterfacesAndTheClassesInAFileOfAnotherName) {
  const VynInterfacesDoc doc(SmallTable(), SmallFiles());
  // QorIVynOwn is registered as an interface too, but QorVynFactory answers it, so only the other
  // one remains.
  EXPECT_EQ(Section(doc.Text(), "## Interfaces the library registers that none of its classes answers"),
            std::vector<std::string>{"- `QorIVynUnanswered`"});
  const std::vector<std::string> elsewhere = {
      "Every class of the library (registered or not) whose `QOR_IMPLEMENT_CLASS` line is in a source not named "
      "after it.",
      "| class | file |",
      "|---|---|",
      "| `QorAnswerFirst` | `VynModeler/visu2d/Helpers.cpp` |",
      "| `QorNotRegistered` | `VynModeler/visu2d/Unregistered.cpp` |",
      "| `QorVynFactory` | `VynModeler/factories/QorVynFactories.cpp` |"};
  EXPECT_EQ(Section(doc.Text(), "## Classes in a file of another name"), elsewhere);
}

// Holds because the constructor collects entries in sorted maps and sets before it writes
// anything.
TEST(VynInterfacesDocTest, TheTextDoesNotDependOnTheTableOrder) {
  std::vector<VynRegistrationTable::Entry> reversed = SmallTable();
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(VynInterfacesDoc(reversed, SmallFiles()).Text(), VynInterfacesDoc(SmallTable(), SmallFiles()).Text());
}

TEST(VynInterfacesDocTest, AClassWithoutOneFileIsAProblemToldOnce) {
  VynClassFiles files = SmallFiles();
  files.AddSource("VynModeler/layout/Again.cpp", "QOR_IMPLEMENT_CLASS(QorVynFactory, K, B)");
  std::vector<VynRegistrationTable::Entry> table = SmallTable();
  // The same class is registered under two interfaces but has no source. Problems are gathered per
  // distinct class, so it must be reported once and not twice.
  table.push_back(Extension(9, "QorIZeb", "QorNowhere", How::TIE, {"PCCMemVYNSheet"}));
  table.push_back(Extension(10, "QorIAbc", "QorNowhere", How::TIE, {"PCCMemVYNSheet"}));

  const VynInterfacesDoc doc(table, files);
  // Problems follow the byte order of the class names, and the files within one problem follow the
  // order in which they were added.
  const std::vector<std::string> problems = {
      "QorNowhere: no QOR_IMPLEMENT_CLASS line found in the library's sources",
      "QorVynFactory: implemented in more than one file (VynModeler/factories/QorVynFactories.cpp, "
      "VynModeler/layout/Again.cpp)"};
  EXPECT_EQ(doc.Problems(), problems);
  EXPECT_NE(doc.Text().find("| `QorNowhere` | TIE | PCCMemVYNSheet | not found |"), std::string::npos);
}

// Needs the library loaded in the test program and the source tree at VYN_PROJECT_ROOT, since both
// feed the generated text.
TEST(VynInterfacesDocTest, TheCommittedFileIsTheOneTheLibraryGives) {
  const std::filesystem::path root = VYN_PROJECT_ROOT;
  const VynInterfacesDoc doc = VynInterfacesDoc::OfTheLibrary(root);
  // Comparing with an empty list, rather than testing for emptiness, prints the problems
  // themselves on failure.
  EXPECT_EQ(doc.Problems(), std::vector<std::string>{});
  // Source files are named from the project's root: no path of the machine gets in.
  EXPECT_EQ(doc.Text().find(root.string()), std::string::npos);

  // Binary mode turns off newline translation, so the comparison covers the exact bytes.
  std::ifstream in(root / VynInterfacesDoc::kPath, std::ios::binary);
  ASSERT_TRUE(in.is_open()) << VynInterfacesDoc::kPath << " is missing: " << VynInterfacesDoc::kRewriteCommand;
  const std::string committed{std::istreambuf_iterator<char>(in), {}};
  if (committed == doc.Text()) return;
  // The first line that differs, rather than the whole file.
  std::istringstream expected(doc.Text()), actual(committed);
  std::string expectedLine, actualLine;
  int line = 1;
  while (true) {
    // Both streams are read on every round, before any test, so that they stay on the same line
    // number.
    const bool moreExpected = static_cast<bool>(std::getline(expected, expectedLine));
    const bool moreActual = static_cast<bool>(std::getline(actual, actualLine));
    // getline does not tell a last line with a newline from one without. If both texts run out
    // together with no differing line, only that final line end can differ, and the message says
    // so.
    if (!moreExpected) expectedLine = moreActual ? "(end of text)" : "(end of text, its last line end differs)";
    if (!moreActual) actualLine = "(end of file)";
    // Running out on either side also ends the loop, so it terminates even when every line
    // matched.
    if (!moreExpected || !moreActual || expectedLine != actualLine) break;
    ++line;
  }
  ADD_FAILURE() << VynInterfacesDoc::kPath << " differs from what the library registers, first at line " << line
                << ":\n  committed: " << actualLine << "\n  generated: " << expectedLine
                << "\nRewrite it with: " << VynInterfacesDoc::kRewriteCommand;
}
