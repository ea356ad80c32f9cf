/*
 * Turns doubles into text with std::to_chars, in shortest round-trip form or with six significant
 * digits.
 */
#include "QorPrintNumbers.h"

#include <charconv>
#include <cmath>

namespace QorPrintNumbers {

void AppendExact(std::string& ioText, double iValue) {
  // NaN and infinity become 0.
  if (!std::isfinite(iValue)) iValue = 0.0;
  if (iValue == 0.0) iValue = 0.0;  // no "-0"
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, iValue);
  ioText.append(buffer, result.ptr);
}

void AppendG(std::string& ioText, double iValue) {
  char buffer[40];
  // For example, 1234567 becomes 1.23457e+06.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, iValue, std::chars_format::general, 6);
  ioText.append(buffer, result.ptr);
}

std::string FormatG(double iValue) {
  std::string text;
  AppendG(text, iValue);
  return text;
}

}  // namespace QorPrintNumbers
