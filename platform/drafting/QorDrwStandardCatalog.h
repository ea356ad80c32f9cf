// The catalog of drafting standards that the standard services serve.
//
// It ships "ISO" (the A series, A0 to A4, each landscape and portrait, sizes in millimetres) and
// "ANSI" (sizes A to E in millimetres, each landscape and portrait), each with one sheet style per
// format. Tests define further standards (no format, one format, repeated names, ...).
//
// Each defined standard has one standard object for the whole process (QorIRyxStandard,
// QorIDrwStandard, QorIRyxStyleManager), made when the standard is defined and kept until it is
// removed, so that every object governed by a standard answers the same object.
#pragma once

#include "QorDrwStdSheetFormat.h"
#include "QorIRyxStandard.h"

#include <vector>

/// What a standard offers, in its own order.
class QOR_OM_EXPORT QorDrwStandardDefinition {
 public:
  QorUnicodeString Name;
  int Version = 1;
  std::vector<QorDrwStdSheetFormat> SheetFormats;
  std::vector<QorDrwStdSheetStyle> SheetStyles;
};

class QOR_OM_EXPORT QorDrwStandardCatalog {
 public:
  /// Adds a standard, or replaces the offer of a standard of that name (its standard object stays
  /// the same). E_INVALIDARG for an empty name or a negative version.
  static HRESULT Define(const QorDrwStandardDefinition& iDefinition);
  /// Removes a standard and releases its standard object; E_FAIL when unknown.
  static HRESULT Remove(const QorUnicodeString& iName);
  /// The definition of a standard (a copy); false when unknown.
  static bool Find(const QorUnicodeString& iName, QorDrwStandardDefinition& oDefinition);
  /// Names of the defined standards, in the order they were defined.
  static std::vector<QorUnicodeString> Names();
  /// Back to the built-in standards only.
  static void ResetToBuiltIns();
  /// The standard object of a name and version; the version -1 is the defined version. Null for an
  /// unknown name or another version.
  static QorIRyxStandard_var GetStandard(const QorUnicodeString& iName, int iVersion);

  /// The built-in definitions.
  static QorDrwStandardDefinition BuiltInISO();
  static QorDrwStandardDefinition BuiltInANSI();
};
