// The platform's single-byte text string, as its PLM layer hands names around.
#pragma once

#include "QorOMTypes.h"

#include <string>

class QOR_OM_EXPORT QorString {
 public:
  QorString() = default;
  QorString(const char* iText) : m_text(iText ? iText : "") {}
  explicit QorString(std::string iText) : m_text(std::move(iText)) {}

  /// The text, valid while the string is unchanged.
  const char* CastToCharPtr() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  int GetLengthInChar() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }

  friend bool operator==(const QorString& a, const QorString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const QorString& a, const QorString& b) { return a.m_text != b.m_text; }
  friend bool operator==(const QorString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend bool operator!=(const QorString& a, const char* b) { return !(a == b); }

 private:
  std::string m_text;
};
