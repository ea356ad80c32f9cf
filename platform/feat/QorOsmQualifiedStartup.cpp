/*
 * Takes a qualified identifier apart in one left-to-right pass: quoted name, '#', digits, '@',
 * quoted name, end of text. Both outputs are emptied before the input is read, so iQualified must
 * not be one of them, and they are filled only after the last check.
 */
#include "QorOsmQualifiedStartup.h"

#include <string>

namespace {
/// The text between the backquote at iFrom and the next one; npos when there is no such pair.
std::string::size_type Quoted(const std::string& iText, std::string::size_type iFrom, std::string& oName) {
  if (iFrom >= iText.size() || iText[iFrom] != '`') return std::string::npos;
  std::string::size_type close = iText.find('`', iFrom + 1);
  if (close == std::string::npos) return std::string::npos;
  oName = iText.substr(iFrom + 1, close - iFrom - 1);
  return close + 1;
}
}  // namespace

bool QorOsmQualifiedStartup::Split(const QorUnicodeString& iQualified, QorUnicodeString& oStartup,
                                   QorUnicodeString& oCatalog) {
  oStartup = QorUnicodeString();
  oCatalog = QorUnicodeString();
  const std::string& text = iQualified.str();
  std::string startup, catalog;
  std::string::size_type next = Quoted(text, 0, startup);
  if (next == std::string::npos || next >= text.size() || text[next] != '#') return false;
  std::string::size_type at = text.find('@', next + 1);
  // at == next + 1 means there is no digit between '#' and '@'.
  if (at == std::string::npos || at == next + 1) return false;
  for (std::string::size_type i = next + 1; i < at; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  // One comparison refuses both a missing second name (npos) and trailing text: in "`A`#1@`B`" the
  // call starts at 6 and returns 9, the size.
  if (Quoted(text, at + 1, catalog) != text.size()) return false;
  if (startup.empty() || catalog.empty()) return false;
  oStartup = QorUnicodeString(startup);
  oCatalog = QorUnicodeString(catalog);
  return true;
}
