/*
 * Turns values, result codes and logged check lines into the report's text, and breaks long lines
 * to its width. The two check printers share the modeler's log and empty it, so whichever runs
 * first takes the pending lines. Filter text is rewritten in two stages: the line is scanned for
 * brace groups, then each group of integers is worded according to how many values it holds.
 */
#include "VynHostReportText.h"

#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string VynHostLabel(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

std::string VynHostNumber(double iValue, int iDecimals) {
  // Half a unit of the last decimal written: with 2 decimals it is 0.005, so -0.004 becomes 0.0
  // and prints as "0.00" instead of "-0.00". Without a decimal count, only magnitudes under 5e-13
  // are flattened.
  const double zero = iDecimals < 0 ? 5e-13 : 0.5 * std::pow(10.0, -iDecimals);
  if (std::fabs(iValue) < zero) iValue = 0.0;
  char text[64];
  if (iDecimals < 0)
    std::snprintf(text, sizeof text, "%.6g", iValue);
  else
    std::snprintf(text, sizeof text, "%.*f", iDecimals, iValue);
  return text;
}

std::string VynHostResult(HRESULT iResult) {
  switch (iResult) {
    case S_OK:
      return "S_OK";
    case S_FALSE:
      return "S_FALSE";
    case E_FAIL:
      return "E_FAIL";
    case E_UNEXPECTED:
      return "E_UNEXPECTED";
    case E_NOTIMPL:
      return "E_NOTIMPL";
    case E_INVALIDARG:
      return "E_INVALIDARG";
    case E_NOINTERFACE:
      return "E_NOINTERFACE";
    default:
      break;
  }
  // "0x", eight digits and the closing null take 11 of the 16 characters.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(iResult));
  return text;
}

void VynHostPrintChecks(std::ostream& oStream, const std::string& iIndent) {
  // No line end is added: the logged line is written as it stands.
  for (const std::string& line : QorOMLog::Errors()) oStream << iIndent << "check " << line;
  QorOMLog::Clear();
}

int VynHostPrintExpectedChecks(std::ostream& oStream, const std::string& iIndent) {
  // A copy, so that the count is still there after the log is cleared.
  const std::vector<std::string> lines = QorOMLog::Errors();
  for (const std::string& line : lines) oStream << iIndent << "expected check line: " << line;
  QorOMLog::Clear();
  return static_cast<int>(lines.size());
}

namespace {

// Joins up to iCount values with spaces, stopping at the end of the list: (4 5 6) from 1 for 2
// gives "5 6".
std::string Joined(const std::vector<int>& iValues, std::size_t iFirst, std::size_t iCount) {
  std::string text;
  for (std::size_t k = iFirst; k < iFirst + iCount && k < iValues.size(); ++k)
    text += (k == iFirst ? "" : " ") + std::to_string(iValues[k]);
  return text;
}

}  // namespace

std::string VynHostFilterProperties(const std::vector<int>& iProperties) {
  if (iProperties.empty()) return std::string();
  if (iProperties.size() == 11) {
    bool none = true;
    // Indexes 5 to 10 are the sub-elements; "none" needs all six to be -1, otherwise all six are
    // written.
    for (std::size_t k = 5; k < 11; ++k) none = none && iProperties[k] == -1;
    return " (options " + Joined(iProperties, 0, 5) + ", sub-elements " +
           (none ? std::string("none") : Joined(iProperties, 5, 6)) + ")";
  }
  if (iProperties.size() == 12)
    return " (flags " + Joined(iProperties, 0, 4) + ", uncut " + Joined(iProperties, 4, 1) + ", option " +
           Joined(iProperties, 5, 1) + ", triple " + Joined(iProperties, 6, 3) + " set " + Joined(iProperties, 9, 1) +
           ", value " + Joined(iProperties, 10, 1) + " set " + Joined(iProperties, 11, 1) + ")";
  // A list of any other length is written whole, without names for its parts.
  return " (properties " + Joined(iProperties, 0, iProperties.size()) + ")";
}

std::string VynHostFilterText(const std::string& iLine) {
  std::string text;
  std::size_t start = 0;
  while (true) {
    const std::size_t open = iLine.find(" {", start);
    // With no " {" left, close takes npos from open, so the one test below ends the loop for a
    // missing opening or closing brace.
    const std::size_t close = open == std::string::npos ? open : iLine.find('}', open);
    if (close == std::string::npos) break;
    std::vector<int> values;
    bool numbers = true;
    std::size_t at = open + 2;
    while (numbers && at < close) {
      char* end = nullptr;
      const long value = std::strtol(iLine.c_str() + at, &end, 10);
      const auto next = static_cast<std::size_t>(end - iLine.c_str());
      // strtol leaves end at its start when it finds no number, so next > at rejects that; the
      // number must also stop at a space or at the closing brace. "{1 x}" fails at the x.
      numbers = next > at && next <= close && (next == close || iLine[next] == ' ');
      values.push_back(static_cast<int>(value));
      at = next + 1;
    }
    text += iLine.substr(start, open - start);
    // A group that is not all integers is copied unchanged with its leading space; an empty "{}"
    // counts as numbers and disappears.
    text += numbers ? VynHostFilterProperties(values) : iLine.substr(open, close + 1 - open);
    start = close + 1;
  }
  return text + iLine.substr(start);
}

void VynHostWriteWrapped(std::ostream& oStream, const std::string& iText) {
  std::size_t start = 0;
  while (start < iText.size()) {
    const std::size_t end = std::min(iText.find('\n', start), iText.size());
    std::string line = iText.substr(start, end - start);
    start = end + 1;
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    // Worked out once from the original line, so that further continuation lines line up instead
    // of drifting right.
    const std::string more(indent + 4, ' ');
    while (line.size() > kVynHostLineWidth && line.find("ASSERTION FAILED") == std::string::npos) {
      // The comma may stand at index 158 at most, so the piece with its comma stays within 160
      // characters.
      std::size_t cut = line.rfind(", ", kVynHostLineWidth - 2);
      if (cut != std::string::npos && cut > indent + 4) {
        cut += 1;  // the comma stays
      } else {
        cut = line.rfind(' ', kVynHostLineWidth);
        if (cut == std::string::npos || cut <= indent + 4) cut = line.rfind(',', kVynHostLineWidth - 1);
        // A cut inside the indent would not shorten the rest and the loop could go on forever, so
        // a line with no usable break is written over-long.
        if (cut == std::string::npos || cut <= indent + 4) break;
        if (line[cut] == ',') ++cut;
      }
      oStream << line.substr(0, cut) << "\n";
      const std::size_t rest = line.find_first_not_of(' ', cut);
      line = more + (rest == std::string::npos ? std::string() : line.substr(rest));
    }
    // A last line without a line end in the text gets none here either.
    oStream << line << (end < iText.size() ? "\n" : "");
  }
}
