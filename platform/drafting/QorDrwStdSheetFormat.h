// Records of a drafting standard: its sheet formats and its sheet styles.
#pragma once

#include "QorUnicodeString.h"

/// One sheet format of a standard. The width and the height are those of the unturned sheet (in
/// millimetres for the built-in standards); the orientation code tells how the sheet lies
/// (3 landscape, 2 portrait, any other code leaves it open).
class QOR_OM_EXPORT QorDrwStdSheetFormat {
 public:
  QorDrwStdSheetFormat() = default;
  QorDrwStdSheetFormat(QorUnicodeString iName, double iWidth, double iHeight, int iOrientationCode)
      : Name(std::move(iName)), Width(iWidth), Height(iHeight), OrientationCode(iOrientationCode) {}

  QorUnicodeString Name;
  double Width = 0.0;
  double Height = 0.0;
  int OrientationCode = 0;
};

/// One sheet style of a standard: a named template of a sheet and the format it uses.
class QOR_OM_EXPORT QorDrwStdSheetStyle {
 public:
  QorDrwStdSheetStyle() = default;
  QorDrwStdSheetStyle(QorUnicodeString iName, QorDrwStdSheetFormat iFormat)
      : Name(std::move(iName)), Format(std::move(iFormat)) {}

  QorUnicodeString Name;
  QorDrwStdSheetFormat Format;
};

/// The platform's orientation codes of formats (also those of QorIZebFormat::GetOrientation): any
/// code but Portrait and Landscape leaves the orientation open.
class QOR_OM_EXPORT QorDrwOrientationCode {
 public:
  static constexpr int Open = 0;
  /// Unspecified: a sheet reads it as open too.
  static constexpr int Unspecified = 1;
  static constexpr int Portrait = 2;
  static constexpr int Landscape = 3;
};
