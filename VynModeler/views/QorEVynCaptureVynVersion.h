// The version of a capture, kept by its core view feature.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCoreView.h"

class ExportedByVynModeler QorEVynCaptureVynVersion : public QorIVynVersion {
  QOR_DECLARE_CLASS(QorEVynCaptureVynVersion)
 public:
  QorEVynCaptureVynVersion();
  ~QorEVynCaptureVynVersion() override;

  /// The core view feature's answer; E_UNEXPECTED after a check without that feature or its version.
  HRESULT SetVersion(int iVersion) override;
  HRESULT GetVersion(int& oVersion) override;

 private:
  /// The version of the capture's core view feature; null after a check.
  QorIVynVersion_var FeatureVersion();
};
