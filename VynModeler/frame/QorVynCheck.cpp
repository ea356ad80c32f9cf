// Check lines and where they go.
#include "frame/QorVynCheck.h"

#include "QorOMSystem.h"

#include <cstdio>

namespace {
// Counts the terminating null, so a line has at most 286 characters.
constexpr int kLineBound = 287;
constexpr int kKindBound = 31;
}  // namespace

std::string QorVynFormatCheckLine(const char* kind, const char* text, const char* file, int line) {
  char buffer[kLineBound];
  std::snprintf(buffer, sizeof buffer, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind ? kind : "",
                text ? text : "", file ? file : "", line);
  return buffer;
}

void QorVynCheckFailed(const char* kind, const char* text, const char* file, int line) {
  std::string checkLine = QorVynFormatCheckLine(kind, text, file, line);
  if (QorDevelopmentStage(0)) {
    // The line goes through "%s" because its text could hold a percent sign, which printf would
    // read as a format.
    std::printf("%s", checkLine.c_str());
    std::fflush(stdout);
    QorSysLogAbend(checkLine.c_str());
  } else {
    QorSysLogError(checkLine.c_str());
  }
}

void QorVynCheckFailedInt(int value, const char* text, const char* file, int line) {
  char kind[kKindBound + 1];
  // The longest value, -2147483648, has 11 characters: 18 before it and the closing bracket make
  // 30, so the kind is never cut.
  std::snprintf(kind, sizeof kind, kVynCheckIntFormat, value);
  QorVynCheckFailed(kind, text, file, line);
}
