// The version of a capture as the drawing infrastructure reads it: the capture's own version.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebVersion.h"

class ExportedByVynModeler QorEVynCaptureZebVersion : public QorIZebVersion {
  QOR_DECLARE_CLASS(QorEVynCaptureZebVersion)
 public:
  QorEVynCaptureZebVersion();
  ~QorEVynCaptureZebVersion() override;

  /// The capture's QorIVynVersion::GetVersion; E_UNEXPECTED after a check when it has none.
  HRESULT GetVersion(int& oVersion) override;
};
