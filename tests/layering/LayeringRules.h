// The layering rules of the library's folders: the table that says which folder may include
// which, read from the project map, and the check of one file's include lines against it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

/// One row of the table: a folder of the library and what its files may include.
struct Row {
  std::string folder;
  std::string subsystem;
  std::set<std::string> uses;          ///< folders whose every header the folder may include
  std::set<std::string> usesExported;  ///< folders whose exported headers only the folder may include
  std::set<std::string> exports;       ///< headers of this folder open to the folders naming it
  int line = 0;                        ///< line of the row in the document
};

/// The table, bottom first: a row names only folders of the rows above it.
struct Table {
  std::vector<Row> rows;
  std::map<std::string, std::size_t> index;  ///< folder -> position in rows

  const Row* Find(const std::string& iFolder) const;
};

/// The markers between which the table stands in the document.
inline constexpr const char* kBeginMarker = "<!-- layering-table:begin -->";
inline constexpr const char* kEndMarker = "<!-- layering-table:end -->";

/// Reads the table between the markers. Every problem (no markers, a malformed row, a folder named
/// twice, a row naming a folder that is not a row above it) goes to oErrors; the table is usable
/// only when oErrors stays empty.
Table ParseTable(const std::string& iDocument, std::vector<std::string>& oErrors);

/// One include line of a file.
struct Include {
  std::string path;  ///< the text between the quotes or the angle brackets
  bool angled = false;
  int line = 0;
};

/// The #include lines of a source text, in order.
std::vector<Include> ReadIncludes(const std::string& iText);

/// One include line that breaks a rule.
struct Violation {
  std::string file;
  int line = 0;
  std::string include;
  std::string rule;
};

/// True for a test file: *_test.cpp, *_test.h, or a file under a folder's testing/ directory.
bool IsTestFile(const std::string& iPath);

/// Checks the include lines of one library file against the table.
///   iFile: the file's path from the library's root ("views/QorVynViewExtIVynView.cpp");
///   iLibraryFiles: every file of the library by its path from the root, to tell library headers
///   from platform and system headers.
/// A library header must be named from the library's root by its folder ("layout/QorVynLayoutLoader.h"),
/// never by a bare name or a path relative to the including file. A folder includes its own
/// headers, every header of the folders of its "uses" cell, and the exported headers of the folders
/// of its "exported" cell. Test headers (*_test.h, testing/) are for test files only; a test file
/// follows the row of its folder and may include the test headers of every folder.
std::vector<Violation> CheckFile(const Table& iTable, const std::string& iFile, const std::string& iText,
                                 const std::set<std::string>& iLibraryFiles);

}  // namespace layering
