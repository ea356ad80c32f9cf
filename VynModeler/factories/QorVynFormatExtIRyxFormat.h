// The read-only format interfaces of the platform on a format object.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebFormat.h"

/// Presents a format object's values through QorIZebFormat (its own object) and QorIRyxFormat (tie),
/// the orientation as the platform's code.
class ExportedByVynModeler QorVynFormatExtIRyxFormat : public QorIZebFormat {
  QOR_DECLARE_CLASS(QorVynFormatExtIRyxFormat)
 public:
  QorVynFormatExtIRyxFormat();
  ~QorVynFormatExtIRyxFormat() override;

  HRESULT GetName(QorUnicodeString& oName) override;
  HRESULT GetSize(double& oWidth, double& oHeight) override;
  HRESULT GetOrientation(int& oOrientationCode) override;
  HRESULT GetWidth(double& oWidth) override;
  HRESULT GetHeight(double& oHeight) override;
};
