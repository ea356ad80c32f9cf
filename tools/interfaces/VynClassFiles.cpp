/*
 * Indexes C++ sources by the class that each macro invocation in them names. Scan gathers the
 * paths under a folder, sorts them, reads each file and hands its text to AddSource. AddSource
 * first blanks whatever is not code, then parses forward from each macro hit, with IdentifierAt
 * and SkipPast moving one shared cursor. A hit that does not parse is dropped without a report,
 * while folders and files that fail to read end up in m_unreadable.
 */
#include "VynClassFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The code of a source with its comments, the contents of its string and character literals and its
// preprocessor lines blanked (newlines kept), so that only invocations in code are found.
std::string CodeOnly(const std::string& iText) {
  // Starts as all spaces at full length, so a branch writes only what it keeps and offsets match
  // those of iText.
  std::string code(iText.size(), ' ');
  bool lineStart = true;
  std::size_t i = 0;
  while (i < iText.size()) {
    const char c = iText[i];
    if (c == '\n') {
      code[i++] = '\n';
      lineStart = true;
      continue;
    }
    if (lineStart && c == '#') {  // a directive, with its continuation lines
      while (i < iText.size() && iText[i] != '\n') {
        // Steps over an escaped newline so that the loop goes on into the continuation line; an
        // unescaped one ends it and is left for the main loop, which sets lineStart again.
        if (iText[i] == '\\' && i + 1 < iText.size() && iText[i + 1] == '\n') code[++i] = '\n';
        ++i;
      }
      continue;
    }
    if (c == '/' && i + 1 < iText.size() && iText[i + 1] == '/') {
      while (i < iText.size() && iText[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < iText.size() && iText[i + 1] == '*') {
      i += 2;
      while (i < iText.size() && !(iText[i] == '*' && i + 1 < iText.size() && iText[i + 1] == '/')) {
        if (iText[i] == '\n') code[i] = '\n';
        ++i;
      }
      // An unterminated comment leaves i at the end of the text, so the step past the closing mark
      // is clamped.
      i = std::min(i + 2, iText.size());
      lineStart = false;
      continue;
    }
    if (c == '"' || c == '\'') {
      code[i++] = c;
      while (i < iText.size() && iText[i] != c && iText[i] != '\n') i += iText[i] == '\\' ? 2 : 1;
      // An escape advances by two and may overshoot the end, hence the bound check. A newline also
      // ends the literal, so an unmatched quote blanks no more than its own line.
      if (i < iText.size() && iText[i] == c) code[i++] = c;
      lineStart = false;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    code[i] = c;
    ++i;
  }
  return code;
}

// The identifier that starts at or after position iAt (spaces skipped), or empty.
std::string IdentifierAt(const std::string& iCode, std::size_t& ioAt) {
  while (ioAt < iCode.size() && std::isspace(static_cast<unsigned char>(iCode[ioAt]))) ++ioAt;
  const std::size_t start = ioAt;
  while (ioAt < iCode.size() && IsIdentifierChar(iCode[ioAt])) ++ioAt;
  return iCode.substr(start, ioAt - start);
}

// On failure the cursor has passed the spaces but stays on the unexpected character.
bool SkipPast(const std::string& iCode, std::size_t& ioAt, char iWanted) {
  while (ioAt < iCode.size() && std::isspace(static_cast<unsigned char>(iCode[ioAt]))) ++ioAt;
  if (ioAt >= iCode.size() || iCode[ioAt] != iWanted) return false;
  ++ioAt;
  return true;
}

}  // namespace

void VynClassFiles::AddSource(const std::string& iFile, const std::string& iText) {
  static const std::string kMacro = "QOR_IMPLEMENT_CLASS";
  const std::string code = CodeOnly(iText);
  for (std::size_t at = code.find(kMacro); at != std::string::npos; at = code.find(kMacro, at + 1)) {
    if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
    std::size_t next = at;
    // The search also hits prefixes of longer names, so the whole identifier is read and compared:
    // QOR_IMPLEMENT_CLASSES is found but refused.
    const std::string macro = IdentifierAt(code, next);
    const bool named = macro == "QOR_IMPLEMENT_CLASS_IN" || macro == "QOR_IMPLEMENT_CLASS_NULL_CREATOR_IN";
    if (!named && macro != "QOR_IMPLEMENT_CLASS" && macro != "QOR_IMPLEMENT_CLASS_NULL_CREATOR") continue;
    if (!SkipPast(code, next, '(')) continue;
    if (named) {  // the library's name comes first: skip it up to the first comma
      while (next < code.size() && code[next] != ',' && code[next] != ')') ++next;
      if (!SkipPast(code, next, ',')) continue;
    }
    const std::string className = IdentifierAt(code, next);
    if (!className.empty() && SkipPast(code, next, ',')) m_files[className].push_back(iFile);
  }
}

VynClassFiles VynClassFiles::Scan(const fs::path& iRoot, const std::string& iFolder) {
  VynClassFiles files;
  std::vector<fs::path> sources;
  std::error_code error;
  for (fs::recursive_directory_iterator it(iRoot / iFolder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    if (it->is_regular_file(error) && path.extension() == ".cpp" && !name.ends_with("_test.cpp"))
      sources.push_back(path);
  }
  if (error) files.m_unreadable.push_back((fs::path(iFolder)).generic_string() + ": " + error.message());
  // Directory iteration order is unspecified; sorting fixes the order of the files listed under a
  // class.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& path : sources) {
    const std::string relative = path.lexically_relative(iRoot).generic_string();
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
      files.m_unreadable.push_back(relative);
      continue;
    }
    files.AddSource(relative, text);
  }
  return files;
}
