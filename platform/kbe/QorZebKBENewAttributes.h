// Names of the creation arguments that the knowledge language gives a drawing object's factory, and
// the two texts of the sheet-orientation argument.
#pragma once

#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorZebKBENewAttributes {
 public:
  /// Text: the name of the drafting standard.
  static const QorUnicodeString ZEB_STANDARD;
  /// Object: the standard representation.
  static const QorUnicodeString ZEB_STANDARDREP;
  /// Text: the name of a sheet style of the standard.
  static const QorUnicodeString ZEB_SHEETSTYLE;
  /// Text: the sheet orientation, one of the two texts below.
  static const QorUnicodeString ZEB_SHEETORIENT;
  static const QorUnicodeString ZEB_SHEET_ORIENT_PORTRAIT;
  static const QorUnicodeString ZEB_SHEET_ORIENT_LANDSCAPE;
};
