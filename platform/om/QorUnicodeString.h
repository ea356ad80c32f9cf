// The platform's text string (UTF-8 inside).
#pragma once

#include "QorOMTypes.h"

#include <functional>
#include <string>

class QOR_OM_EXPORT QorUnicodeString {
 public:
  QorUnicodeString() = default;
  QorUnicodeString(const char* iText) : m_text(iText ? iText : "") {}
  QorUnicodeString(std::string iText) : m_text(std::move(iText)) {}

  /// The text as a null-terminated UTF-8 string, valid while the string is unchanged.
  const char* ConvertToChar() const { return m_text.c_str(); }
  const char* CastToCharPtr() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  int GetLengthInChar() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  QorUnicodeString& Append(const QorUnicodeString& iOther) {
    m_text += iOther.m_text;
    return *this;
  }
  QorUnicodeString& operator+=(const QorUnicodeString& iOther) { return Append(iOther); }
  friend QorUnicodeString operator+(QorUnicodeString a, const QorUnicodeString& b) { return a.Append(b); }

  /// Part of the text from a 0-based start; cut at the end of the text.
  QorUnicodeString SubString(int iStart, int iLength) const;
  /// 0-based position of the first occurrence at or after iFrom, or -1.
  int SearchSubString(const QorUnicodeString& iSought, int iFrom = 0) const;
  /// Writes the decimal text of a number into the string.
  QorUnicodeString& BuildFromNum(int iValue);
  QorUnicodeString& BuildFromNum(double iValue);
  /// Reads one number of the format ("%d": a decimal int) from the text; answers how many values
  /// were read (0 or 1). A number that does not fit an int is not read.
  int ConvertToNum(int* oValue, const char* iFormat = "%d") const;

  friend bool operator==(const QorUnicodeString& a, const QorUnicodeString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const QorUnicodeString& a, const QorUnicodeString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const QorUnicodeString& a, const QorUnicodeString& b) { return a.m_text < b.m_text; }
  friend bool operator==(const QorUnicodeString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend bool operator!=(const QorUnicodeString& a, const char* b) { return !(a == b); }

 private:
  std::string m_text;
};

template <>
struct std::hash<QorUnicodeString> {
  std::size_t operator()(const QorUnicodeString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
