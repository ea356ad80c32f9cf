// Converters between the two-valued enumerations of the modeler interfaces (sheet orientation,
// frame modes, ...) and the codes the core sheets and views store.
#pragma once

#include "frame/QorVynExport.h"

/// Each converter keeps 0 and 1 and turns any other value into 0 after a failed check "Illegal arg"
/// (empty kind). They differ only in where their values come from and go to.
class ExportedByVynModeler QorVynModelerServices {
 public:
  /// Orientation given to the core sheet (sheet factory, sheet format, sheet).
  static int ConvertSheetOrientation(int iValue);
  /// Frame mode written to the core sheet.
  static int ConvertSheetFrameValue(int iValue);
  /// View-frame parameter of the core view factory.
  static int ConvertViewFrameValue(int iValue);
  /// A format value read from the core sheet (its orientation).
  static int ConvertSheetFormatValue(int iValue);
  /// A value read from the core sheet (its frame value).
  static int ConvertCoreSheetValue(int iValue);
  /// A value read from the core view (its frame value).
  static int ConvertCoreViewValue(int iValue);
};
