// The readers of the log and of the recorder. Check lines are the lines that the frame's check helper writes to the
// log,
//   ">> ASSERTION FAILED <kind>: <text> [File: <file>:<line>].<<"
// parsed back into their parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of the log, parsed. A line that is not a check line keeps its text whole, with the kind
/// "?", no file and line 0.
struct VynCheckLine {
  std::string kind;
  std::string text;
  std::string file;
  int line = 0;
  bool parsed = false;

  /// "<kind>|<text>": the form most tests compare.
  std::string KindAndText() const { return kind + "|" + text; }
};

namespace VynKit {

/// Fragments of check lines, for `CheckLines`.
inline constexpr char kNullHandler[] = "ON POINTER : NULL handler";
inline constexpr char kNullPointer[] = "ON POINTER :  [";
inline constexpr char kBoolFalse[] = "BOOL IS FALSE:  [";

/// Parses one line of the log; never reads past its end, whatever the line holds.
VynCheckLine ParseCheckLine(std::string_view iLine);
/// Every error line logged since the log was last cleared, parsed, in the order written.
std::vector<VynCheckLine> ReadCheckLines();
/// The same, each as "<kind>|<text>" ("?|<line>" for a line that is no check line).
std::vector<std::string> CheckLineTexts();
/// The number of check lines in the log of that kind and text (the kind as written, "ON POINTER "
/// with its space).
int CountCheckLines(std::string_view iKind, std::string_view iText);
/// The number of error lines in the log holding a fragment.
int CheckLines(const std::string& iFragment);

/// The recorder's events since it was last cleared, as "<kind> <text>", leaving out the kinds given.
std::vector<std::string> RecordedEvents(const std::vector<std::string>& iLeftOut = {"trace"});

}  // namespace VynKit
