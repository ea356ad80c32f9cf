/*
 * Turns logged error lines back into kind, text, file and line number, and lists or counts them
 * for tests. ParseCheckLine cuts the fixed marks off a line and falls back to the unparsed form at
 * the first mismatch. ReadCheckLines runs it over the log, and the readers by kind and text build
 * on that, while CheckLines searches the raw lines. RecordedEvents reads the recorder instead.
 */
#include "VynCheckLines.h"

#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include <charconv>

namespace {
constexpr std::string_view kHead = ">> ASSERTION FAILED ";
constexpr std::string_view kFile = " [File: ";
constexpr std::string_view kTail = "].<<";

std::string_view TrimEnd(std::string_view iText) {
  while (!iText.empty() && (iText.back() == '\n' || iText.back() == '\r')) iText.remove_suffix(1);
  return iText;
}
}  // namespace

namespace VynKit {

VynCheckLine ParseCheckLine(std::string_view iLine) {
  std::string_view line = TrimEnd(iLine);
  // Built from the trimmed line, so the text of an unparsed line lacks its trailing line breaks.
  VynCheckLine unparsed{"?", std::string(line), "", 0, false};
  if (line.substr(0, kHead.size()) != kHead) return unparsed;
  std::string_view rest = line.substr(kHead.size());
  // The kind is at most 32 characters, ended by ": ".
  std::size_t kindEnd = rest.find(": ");
  if (kindEnd == std::string_view::npos) return unparsed;
  // The file part is the last one; the text may hold anything but the tail.
  std::size_t fileStart = rest.rfind(kFile);
  // The kind's separator and the file mark must not overlap, or the text length below would wrap
  // around. "K: [File: f:3].<<" has them at 1 and 2, and 2 < 3 leaves it unparsed.
  if (fileStart == std::string_view::npos || fileStart < kindEnd + 2) return unparsed;
  if (rest.size() < kTail.size() || rest.substr(rest.size() - kTail.size()) != kTail) return unparsed;
  std::string_view location =
      rest.substr(fileStart + kFile.size(), rest.size() - kTail.size() - fileStart - kFile.size());
  std::size_t colon = location.rfind(':');
  if (colon == std::string_view::npos) return unparsed;
  std::string_view number = location.substr(colon + 1);
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  int lineNumber = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), lineNumber);
  // An empty number, one too large for an int, or trailing characters as in "12x" all leave the
  // line unparsed.
  if (error != std::errc() || end != number.data() + number.size()) return unparsed;
  VynCheckLine parsed;
  parsed.kind = std::string(rest.substr(0, kindEnd));
  parsed.text = std::string(rest.substr(kindEnd + 2, fileStart - kindEnd - 2));
  parsed.file = std::string(location.substr(0, colon));
  parsed.line = lineNumber;
  parsed.parsed = true;
  return parsed;
}

std::vector<VynCheckLine> ReadCheckLines() {
  std::vector<VynCheckLine> lines;
  for (const std::string& line : QorOMLog::Errors()) lines.push_back(ParseCheckLine(line));
  return lines;
}

std::vector<std::string> CheckLineTexts() {
  std::vector<std::string> texts;
  for (const VynCheckLine& line : ReadCheckLines()) texts.push_back(line.KindAndText());
  return texts;
}

int CountCheckLines(std::string_view iKind, std::string_view iText) {
  int count = 0;
  for (const VynCheckLine& line : ReadCheckLines())
    if (line.parsed && line.kind == iKind && line.text == iText) ++count;
  return count;
}

int CheckLines(const std::string& iFragment) {
  int count = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  for (const std::string& line : QorOMLog::Errors())
    if (line.find(iFragment) != std::string::npos) ++count;
  return count;
}

std::vector<std::string> RecordedEvents(const std::vector<std::string>& iLeftOut) {
  std::vector<std::string> events;
  for (const QorOMEvent& e : QorOMRecorder::Events()) {
    bool skip = false;
    for (const std::string& kind : iLeftOut) skip = skip || e.kind == kind;
    if (!skip) events.push_back(e.ToString());
  }
  return events;
}

}  // namespace VynKit
