/*
 * Checks the class index at two levels: AddSource on short texts held in memory, and Scan on small
 * folder trees written under the test temporary directory. The texts cover the accepted macro
 * spellings and the places where a mention must not count. The scan tests clear their own root
 * folder first, so that files left by an earlier run cannot change the result.
 */
#include "VynClassFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Returns the keys of the map, so the names come sorted and without repeats, whatever their order
// in the text.
std::vector<std::string> ClassesOf(const std::string& iText) {
  VynClassFiles files;
  files.AddSource("VynModeler/x/F.cpp", iText);
  std::vector<std::string> classes;
  for (const auto& [className, where] : files.Files()) classes.push_back(className);
  return classes;
}

void Write(const fs::path& iPath, const std::string& iText) {
  fs::create_directories(iPath.parent_path());
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Scan reads it.
  std::ofstream(iPath, std::ios::binary) << iText;
}

}  // namespace

TEST(VynClassFilesTest, FindsTheClassOfEveryImplementLineInCodeOnly) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> classes;
  };
  const Case cases[] = {
      {"one line", "QOR_IMPLEMENT_CLASS(QorA, TypeOfClass_DataExtension, QorIFoo, \"PCCMemVYNView\")\n", {"QorA"}},
      {"broken over lines",
       "QOR_IMPLEMENT_CLASS_NULL_CREATOR(\n    QorB,\n    TypeOfClass_Implementation, QorIFoo)",
       {"QorB"}},
      {"library named first", "QOR_IMPLEMENT_CLASS_IN(\"Lib\", QorC, TypeOfClass_Implementation, QorIFoo)", {"QorC"}},
      {"null creator, library named first", "QOR_IMPLEMENT_CLASS_NULL_CREATOR_IN(LIB, QorD, K, B)", {"QorD"}},
      {"two in one source",
       "QOR_IMPLEMENT_CLASS(QorE, K, B)\nint x;\nQOR_IMPLEMENT_CLASS(QorF, K, B)\n",
       {"QorE", "QorF"}},
      {"after a string holding a quote and a comment opener",
       "const char* s = \"\\\"/*\"; QOR_IMPLEMENT_CLASS(QorG, K, B)",
       {"QorG"}},
      {"in a line comment", "// QOR_IMPLEMENT_CLASS(QorH, K, B)\n", {}},
      {"in a block comment", "/* the class:\n QOR_IMPLEMENT_CLASS(QorI, K, B) */\n", {}},
      {"in a string", "const char* s = \"QOR_IMPLEMENT_CLASS(QorJ, K, B)\";\n", {}},
      {"in a macro definition", "#define MAKE(C) \\\n  QOR_IMPLEMENT_CLASS(C, K, B)\nMAKE(QorK)\n", {}},
      {"a longer macro name", "MY_QOR_IMPLEMENT_CLASS(QorL, K, B) QOR_IMPLEMENT_CLASSES(QorM, K, B)", {}},
      {"named in prose", "// after its QOR_IMPLEMENT_CLASS line\n", {}},
      {"an unfinished line", "QOR_IMPLEMENT_CLASS(", {}},
  };
  for (const Case& c : cases) {
    // Adds the case's description to a failure message, since all cases share one expectation
    // line.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClassesOf(c.text), c.classes);
  }
}

TEST(VynClassFilesTest, ScansTheSourcesOfTheFolderButTheTests) {
  const fs::path root = fs::path(testing::TempDir()) / "vyn_class_files_scan";
  fs::remove_all(root);
  Write(root / "VynModeler/views/QorA.cpp", "QOR_IMPLEMENT_CLASS(QorA, K, B)\n");
  Write(root / "VynModeler/views/deeper/Other.cpp", "QOR_IMPLEMENT_CLASS(QorB, K, B)\n");
  // Has the .cpp extension too, so only the check on the name's ending keeps QorDouble out.
  Write(root / "VynModeler/views/QorA_test.cpp", "QOR_IMPLEMENT_CLASS(QorDouble, K, B)\n");
  Write(root / "VynModeler/views/QorC.h", "QOR_IMPLEMENT_CLASS(QorC, K, B)\n");
  // Implements QorA a second time, to show that both files are kept under the one class.
  Write(root / "VynModeler/layout/Twice.cpp", "QOR_IMPLEMENT_CLASS(QorA, K, B)\n");
  Write(root / "VynModeler/layout/Empty.cpp", "");
  // Lies beside the scanned folder, not in it, so QorH must not appear.
  Write(root / "host/QorH.cpp", "QOR_IMPLEMENT_CLASS(QorH, K, B)\n");

  const VynClassFiles files = VynClassFiles::Scan(root, "VynModeler");
  // The layout file precedes the views file because paths are sorted before reading, although it
  // was written later.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"QorA", {"VynModeler/layout/Twice.cpp", "VynModeler/views/QorA.cpp"}},
      {"QorB", {"VynModeler/views/deeper/Other.cpp"}},
  };
  EXPECT_EQ(files.Files(), expected);
  EXPECT_TRUE(files.Unreadable().empty());
  fs::remove_all(root);
}

TEST(VynClassFilesTest, AMissingFolderIsTold) {
  const fs::path root = fs::path(testing::TempDir()) / "vyn_class_files_missing";
  // Removes the root and does not create it again, so the directory iterator fails at once and the
  // loop in Scan runs zero times.
  fs::remove_all(root);
  const VynClassFiles files = VynClassFiles::Scan(root, "VynModeler");
  EXPECT_TRUE(files.Files().empty());
  // Has to stop the test on failure, because front() on an empty vector is undefined.
  ASSERT_EQ(files.Unreadable().size(), 1u);
  // Only the prefix is compared, as the rest is the system's own error text, which varies by
  // platform.
  EXPECT_EQ(files.Unreadable().front().rfind("VynModeler: ", 0), 0u);
}
