/*
 * Turns the Markdown table of the project map into rows and judges a file's include lines against
 * them. ParseTable fills the rows and their index together in document order, so a row can be
 * checked against those already read. CheckFile takes the directives from ReadIncludes, finds the
 * including and the included folder by the first part of each path, and lets the first rule that
 * applies decide. Problems are collected as text instead of thrown, so one run can report several.
 * The code works on strings alone and opens no file.
 */
#include "LayeringRules.h"

#include <filesystem>
#include <regex>
#include <sstream>

namespace layering {

namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A blank string has to return here: substr would throw when given npos as its start.
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The cells of a table line "| a | b | c |", trimmed.
std::vector<std::string> Cells(const std::string& line) {
  std::string body = Trim(line);
  // The outer pipes go first, otherwise the leading one would produce an empty first cell and
  // shift the others by one.
  if (!body.empty() && body.front() == '|') body.erase(0, 1);
  if (!body.empty() && body.back() == '|') body.pop_back();
  std::vector<std::string> cells;
  std::stringstream stream(body);
  std::string cell;
  while (std::getline(stream, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// The names written in backticks in a cell; prose around them is a comment.
std::vector<std::string> Quoted(const std::string& cell) {
  static const std::regex name("`([^`]+)`");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

std::string Join(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text.empty() ? "none" : text;
}

std::string FirstComponent(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Basename(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap around for a string
  // shorter than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Expects the path with its folder already removed, as in "Support_test.h" or "testing/Kit.h".
bool IsTestHeader(const std::string& pathInFolder) {
  return EndsWith(pathInFolder, "_test.h") || pathInFolder.rfind("testing/", 0) == 0;
}

// The path an include names relative to the including file's directory, when it stays inside the
// library; empty otherwise.
std::string RelativeToFile(const std::string& file, const std::string& include) {
  namespace fs = std::filesystem;
  // Normalised as text, without touching the disk: "views/V_test.cpp" with
  // "../factories/QorVynFactories.h" gives "factories/QorVynFactories.h".
  const fs::path joined = (fs::path(file).parent_path() / include).lexically_normal();
  const std::string text = joined.generic_string();
  // A path that climbs out of the library keeps a leading ".." after normalising, as
  // "../platform/om/X.h" does.
  if (text.empty() || text.rfind("..", 0) == 0 || joined.is_absolute()) return {};
  return text;
}

}  // namespace

// The pointer leads into rows, so it holds only while the table lives and its rows are not
// changed.
const Row* Table::Find(const std::string& folder) const {
  const auto it = index.find(folder);
  return it == index.end() ? nullptr : &rows[it->second];
}

Table ParseTable(const std::string& document, std::vector<std::string>& errors) {
  Table table;
  std::stringstream stream(document);
  std::string line;
  // begin and end hold line numbers counted from 1, so 0 means that the marker has not been seen.
  int number = 0, begin = 0, end = 0, tableLines = 0;
  while (std::getline(stream, line)) {
    ++number;
    if (line.find(kBeginMarker) != std::string::npos) {
      if (begin) errors.push_back("line " + std::to_string(number) + ": a second " + kBeginMarker);
      begin = number;
      continue;
    }
    if (line.find(kEndMarker) != std::string::npos) {
      if (!begin) errors.push_back("line " + std::to_string(number) + ": " + kEndMarker + " before its begin marker");
      end = number;
      break;
    }
    if (!begin || Trim(line).empty() || Trim(line).front() != '|') continue;
    // The first two table lines are the column titles and the separator.
    if (++tableLines <= 2) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() != 5) {
      errors.push_back(where + "a row has five cells (folder, subsystem, uses, exported headers of, exports)");
      continue;
    }
    const std::vector<std::string> folder = Quoted(cells[0]);
    if (folder.size() != 1) {
      errors.push_back(where + "the first cell names one folder in backticks");
      continue;
    }
    Row row;
    row.folder = folder.front();
    row.subsystem = cells[1];
    row.line = number;
    for (const std::string& name : Quoted(cells[2])) row.uses.insert(name);
    for (const std::string& name : Quoted(cells[3])) row.usesExported.insert(name);
    for (const std::string& name : Quoted(cells[4])) row.exports.insert(name);
    // The first row of a folder stays. The second is dropped before its other cells are checked.
    if (table.index.count(row.folder)) {
      errors.push_back(where + "folder " + row.folder + " has a second row");
      continue;
    }
    // Bottom first: a row may name only the folders above it, which keeps the graph acyclic.
    for (const auto* cell : {&row.uses, &row.usesExported})
      for (const std::string& used : *cell)
        if (!table.index.count(used))
          errors.push_back(where + row.folder + " names " + used + ", which is not a folder of a row above it");
    for (const std::string& header : row.exports)
      if (header.find('/') != std::string::npos || !EndsWith(header, ".h"))
        errors.push_back(where + "exported header " + header + " is named by its file name in the folder (Foo.h)");
    // The index is set before push_back, while size() is still the new row's position. It is also
    // set after the name check, so a row naming itself is reported. A row with bad names is still
    // entered, which spares the rows below it a follow-up error for naming it.
    table.index[row.folder] = table.rows.size();
    table.rows.push_back(row);
  }
  if (!begin) errors.push_back(std::string("no ") + kBeginMarker);
  if (begin && !end) errors.push_back(std::string("no ") + kEndMarker);
  if (begin && end && table.rows.empty()) errors.push_back("the table between the markers has no row");
  return table;
}

std::vector<Include> ReadIncludes(const std::string& text) {
  // Only blanks may precede the #, so a directive behind // does not match. Group 1 is the opening
  // character and tells the kind, group 2 is the path.
  static const std::regex directive(R"(^\s*#\s*include\s*(["<])([^">]*)[">])");
  std::vector<Include> includes;
  std::stringstream stream(text);
  std::string line;
  int number = 0;
  while (std::getline(stream, line)) {
    ++number;
    std::smatch match;
    if (std::regex_search(line, match, directive)) includes.push_back({match[2], match[1] == "<", number});
  }
  return includes;
}

bool IsTestFile(const std::string& path) {
  const std::string name = Basename(path);
  if (EndsWith(name, "_test.cpp") || EndsWith(name, "_test.h")) return true;
  return path.find("/testing/") != std::string::npos;
}

std::vector<Violation> CheckFile(const Table& table, const std::string& file, const std::string& text,
                                 const std::set<std::string>& libraryFiles) {
  std::vector<Violation> violations;
  const std::string from = FirstComponent(file);
  const Row* row = table.Find(from);
  const bool testFile = IsTestFile(file);
  auto libraryFolder = [&](const std::string& folder) {
    if (folder.empty()) return false;
    if (table.Find(folder)) return true;
    // In the sorted set the first path not less than "stray/" is a file of that folder if there is
    // one, so a single lookup is enough. This way a library folder without a row is reported
    // instead of passing for a system header.
    const auto it = libraryFiles.lower_bound(folder + "/");
    return it != libraryFiles.end() && it->rfind(folder + "/", 0) == 0;
  };

  for (const Include& include : ReadIncludes(text)) {
    auto report = [&](const std::string& rule) { violations.push_back({file, include.line, include.path, rule}); };

    // The compiler looks beside the including file first: a library header reached that way, or by a
    // path relative to the file, hides the folder it comes from.
    const bool relative = include.path.rfind("./", 0) == 0 || include.path.rfind("../", 0) == 0;
    if (!include.angled || relative) {
      const std::string beside = RelativeToFile(file, include.path);
      // For a file lying directly in the root, the path beside it equals the path as written,
      // which is already the required form.
      const bool besideIsOwnRootPath = beside == include.path;
      // Only a file the library really has counts: "QorBaseUnknown.h" in views becomes
      // "views/QorBaseUnknown.h", is not found, and goes on to the checks below.
      if (!beside.empty() && !besideIsOwnRootPath && libraryFiles.count(beside)) {
        report("a library header is named by its folder from the library's root: write \"" + beside + "\"");
        continue;
      }
    }
    if (relative) continue;  // outside the library: not a library header

    const std::string to = FirstComponent(include.path);
    if (!libraryFolder(to)) continue;  // a platform or system header
    // Tested only once a library header is named, so a file of an unlisted folder that includes
    // just system headers gives no violation.
    if (!row) {
      report("folder " + from + " has no row in the layering table");
      continue;
    }
    const Row* target = table.Find(to);
    if (!target) {
      report("folder " + to + " has no row in the layering table");
      continue;
    }
    // A non-empty folder implies a slash right behind it, so the start of this substring is within
    // the path.
    const std::string header = include.path.substr(to.size() + 1);
    // Decided before the folder rules, which is what lets a test file include another folder's
    // test header whatever its own row says.
    if (IsTestHeader(header)) {
      if (!testFile) report("a test header is for test files only");
      continue;
    }
    // Full use is tested before exported use, so a folder standing in both cells is open entirely.
    if (to == from || row->uses.count(to)) continue;
    if (row->usesExported.count(to)) {
      if (target->exports.count(header)) continue;
      report(from + " may include only the exported headers of " + to + " (" + Join(target->exports) +
             "); reach the rest through its interfaces");
      continue;
    }
    report(from + " may not include " + to + " (" + from + " uses " + Join(row->uses) + "; exported headers of " +
           Join(row->usesExported) + ")");
  }
  return violations;
}

}  // namespace layering
