// Makers of sheet-format objects: from values, from a sheet style, from a sheet's current format,
// and from the standard formats of a sheet's drafting standard.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxStandard.h"
#include "QorListVal.h"
#include "interfaces/QorIVynSheetFormat.h"

class QorDrwStdSheetStyle;
class QorIVynSheet;

/// Every operation answers a null handle or an empty list on failure, after a check line, and
/// changes neither the sheet nor the standard.
class ExportedByVynModeler QorVynFormatFactories {
 public:
  /// The sheet's current format (orientation left open); null, without a check, when its size is
  /// not positive.
  static QorBaseUnknown_var BuildVynSheetFormat(QorIVynSheet* iSheet);
  /// A standard format with the style's format values.
  static QorIVynSheetFormat_var BuildVynSheetFormat(const QorDrwStdSheetStyle& iStyle);
  /// A format of the given values, orientation left open.
  static QorIVynSheetFormat_var BuildVynSheetFormat(const QorUnicodeString& iName, double iWidth, double iHeight,
                                                    QorIVynSheetFormat::FmtType iType);
  /// The first standard format of that name of the sheet's standard, as its QorIRyxFormat; the
  /// standard must offer at least two formats.
  static QorBaseUnknown_var BuildVynSheetFormatFromName(QorIVynSheet* iSheet, const QorUnicodeString& iName);
  /// The standard formats of the sheet's standard, in the standard's order, orientation left open.
  static QorListValQorBaseUnknown_var BuildVynSheetStdFormats(QorIVynSheet* iSheet);
  /// A custom format with the values (orientation included) of the standard's first format of that
  /// name.
  static QorIVynSheetFormat_var BuildVynSheetCustomFormat(const QorIRyxStandard_var& iStandard,
                                                          const QorUnicodeString& iName);
};
