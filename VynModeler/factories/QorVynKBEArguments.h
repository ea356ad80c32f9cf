// Readers of the creation arguments that the knowledge language gives the factories of sheets,
// symbol libraries and annotation sets: the drafting standard, the sheet style turned into a sheet
// format, and the sheet orientation. Internal to the factories.
#pragma once

#include "QorIRyxStandard.h"
#include "interfaces/QorIVynSheetFormat.h"

class QorInstanciationContext;

/// Every reader logs a failed check "ON POINTER " with the empty text and answers its failure
/// result (empty text, null handle, false, E_UNEXPECTED) for a null context. An absent argument is
/// no error: it gives an empty text or a null handle without a check line.
class QorVynFactoryToolbox {
 public:
  /// The argument's text; empty when it is absent or cannot be read.
  static QorUnicodeString GetStringArgument(const QorInstanciationContext* iContext, const QorUnicodeString& iName);
  /// The object the argument holds; null when the context has no proxy, or the argument is absent
  /// or holds nothing.
  static QorBaseUnknown_var GetObjectArgument(const QorInstanciationContext* iContext, const QorUnicodeString& iName);
  /// True when the sheet-orientation argument is present (its value is not looked at).
  static bool HasSheetOrientation(const QorInstanciationContext* iContext);
  /// The standard-representation argument as a standard.
  static QorIRyxStandard_var GetStandardRep(const QorInstanciationContext* iContext);
  /// The standard's name and version: S_FALSE with an empty name and version 0 when no standard is
  /// named, E_UNEXPECTED when its version cannot be read, else S_OK.
  static HRESULT GetStandardVersion(const QorInstanciationContext* iContext, QorUnicodeString& oName, int& oVersion);
  /// The standard format of the named sheet style of the named standard (the last style of that
  /// name when there are several).
  static QorIVynSheetFormat_var GetStandardSheetFormat(const QorInstanciationContext* iContext);
  /// A custom format made from the standard format named by the sheet style, of the
  /// standard-representation argument.
  static QorIVynSheetFormat_var GetCustomSheetFormat(const QorInstanciationContext* iContext);
  /// False when the orientation (1 portrait, 0 landscape) and the format's orientation type are
  /// the pairs (0, 1) or (1, 0); true otherwise (equal values, an open orientation type, another
  /// orientation). False after a check for a null format.
  static bool IsOrientationCompatible(int iOrientation, QorIVynSheetFormat* iFormat);
};
