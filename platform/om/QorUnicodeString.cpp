// The platform's text string.
#include "QorUnicodeString.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

QorUnicodeString QorUnicodeString::SubString(int start, int length) const {
  if (start < 0 || length <= 0 || start >= GetLengthInChar()) return QorUnicodeString();
  return QorUnicodeString(m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int QorUnicodeString::SearchSubString(const QorUnicodeString& sought, int from) const {
  if (from < 0) from = 0;
  std::size_t at = m_text.find(sought.m_text, static_cast<std::size_t>(from));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

QorUnicodeString& QorUnicodeString::BuildFromNum(int value) {
  m_text = std::to_string(value);
  return *this;
}

QorUnicodeString& QorUnicodeString::BuildFromNum(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  m_text = buffer;
  return *this;
}

int QorUnicodeString::ConvertToNum(int* oValue, const char* iFormat) const {
  if (!oValue || !iFormat || std::strcmp(iFormat, "%d") != 0) return 0;
  const char* text = m_text.c_str();
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  *oValue = static_cast<int>(value);
  return 1;
}
