// The print toolbox that other libraries of the platform call: the print parameters of a sheet
// background, the printable object of a view instance's 3D background and that of a capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMHandle.h"
#include "QorPrintEngine.h"

class ExportedByVynModeler QorVynPrintToolbox {
 public:
  QorVynPrintToolbox() = delete;

  /// Fitted to the paper at scale 1 with no margins, on a form of the object's sheet size
  /// (millimetres), text blanking off and, unless "QOR_NO_HLR_IN_DXF" was set at load, render mode
  /// 4. An object without a sheet format gives default parameters after a "NULL handler" check.
  static QorPrintParameters GetBackGroundPrintParameters(const QorBaseUnknown_var& iObject);
  /// A new QorVynSheetBackgroundPrintable of the view instance's sheet and view background, owned by
  /// the caller; null after a "NULL handler" check for a non-instance or an instance without sheet,
  /// null without a check when the instance has no background context or no background.
  static QorBaseUnknown* GetBackgroundPrintableObject(const QorBaseUnknown_var& iViewInstance);
  /// A new QorVynCapturePrintable of the capture and the print area's width and height, owned by the
  /// caller; null after a "NULL handler" check for an object that is no capture.
  static QorBaseUnknown* GetCapturePrintableObject(const QorBaseUnknown_var& iCapture, float iWidth, float iHeight);
};
