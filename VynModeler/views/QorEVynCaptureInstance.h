// The capture a capture instance instantiates.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureInstance.h"

class ExportedByVynModeler QorEVynCaptureInstance : public QorIVynCaptureInstance {
  QOR_DECLARE_CLASS(QorEVynCaptureInstance)
 public:
  QorEVynCaptureInstance();
  ~QorEVynCaptureInstance() override;

  /// Null (after a check) when the instance has no PLM side or its reference is no capture.
  QorIVynCapture_var GetCapture() override;
};
