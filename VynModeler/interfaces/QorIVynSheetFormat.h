// A sheet format: name, size, format type and orientation.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynSheetFormat_OPS(X)                 \
  /** The five values of the format, by value. */ \
  X(QorIVynSheetFormat::VynFmtDescription, GetVynFormatProperties, (), ())

QOR_INTERFACE_CLASS_BEGIN(ExportedByVynModeler, QorIVynSheetFormat, QorBaseUnknown)
/// Kind of a format.
enum FmtType : int {
  FmtStandard = 0,  ///< a format of the drafting standard
  FmtCustom = 1,    ///< a format of the user's own size
};
/// Orientation of a format. The platform's orientation code maps 3 <-> FmtLandscape,
/// 2 <-> FmtPortrait, any other code -> FmtOrientationOpen, and FmtOrientationOpen -> code 0.
enum FmtOrientationType : int {
  FmtLandscape = 0,
  FmtPortrait = 1,
  FmtOrientationOpen = 2,  ///< an orientation the value leaves open
};
/// The five values of a format, in this order.
struct VynFmtDescription {
  QorUnicodeString FormatName;
  double Width = 0.0;
  double Height = 0.0;
  FmtType FormatType = FmtStandard;
  FmtOrientationType Orientation = FmtLandscape;
};
QOR_INTERFACE_CLASS_END(ExportedByVynModeler, QorIVynSheetFormat, QorBaseUnknown, QorIVynSheetFormat_OPS)
