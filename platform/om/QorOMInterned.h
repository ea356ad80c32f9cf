// Texts kept once for the whole process: names that many objects share (late types, standards,
// creation types) cost each object a pointer instead of a copy.
#pragma once

#include "QorOMTypes.h"
#include "QorUnicodeString.h"

#include <string>
#include <string_view>

namespace QorOMInterned {
/// The process's one copy of the text; it lives to the end of the process and never moves.
QOR_OM_EXPORT const std::string& Text(std::string_view iText);
/// The empty text.
QOR_OM_EXPORT const std::string& Empty();
/// The process's one copy of a Unicode name, on the same terms.
QOR_OM_EXPORT const QorUnicodeString& Unicode(const QorUnicodeString& iName);
}  // namespace QorOMInterned
