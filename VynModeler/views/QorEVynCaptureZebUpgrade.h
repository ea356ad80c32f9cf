// The upgrade of a stored capture: it writes the current capture version.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebUpgrade.h"

/// The version of captures this library writes.
inline constexpr int kVynCurrentCaptureVersion = 2;

class ExportedByVynModeler QorEVynCaptureZebUpgrade : public QorIZebUpgrade {
  QOR_DECLARE_CLASS(QorEVynCaptureZebUpgrade)
 public:
  QorEVynCaptureZebUpgrade();
  ~QorEVynCaptureZebUpgrade() override;

  /// Writes version 2 through the capture's QorIVynVersion, whatever version is asked for;
  /// E_UNEXPECTED after a check when the capture has no version.
  HRESULT Upgrade(int iVersion) override;
};
