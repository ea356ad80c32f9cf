// The standard services of the drafting side: the sheet formats of a standard.
#pragma once

#include "QorDrwStdSheetFormat.h"

class QorIRyxStandard;

class QOR_OM_EXPORT QorRyxStandardServices {
 public:
  /// The sheet formats of the standard, in the standard's order: a new array of oCount records that
  /// the caller owns and gives back to ReleaseSheetFormats (a standard without formats gives an
  /// empty array, not null). E_FAIL with a null array and a count of 0 for a null or unknown
  /// standard. Failure switch: QorDrwTestSwitches::GetSheetFormats.
  static HRESULT GetSheetFormats(QorIRyxStandard* iStandard, QorDrwStdSheetFormat*& oFormats, int& oCount);
  /// Destroys every record and frees the array (null is accepted).
  static void ReleaseSheetFormats(QorDrwStdSheetFormat* iFormats);
};
