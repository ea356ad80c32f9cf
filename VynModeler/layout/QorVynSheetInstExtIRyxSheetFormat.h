// The paper format of a sheet instance: the format of the sheet it instantiates.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebSheetFormat.h"

/// Hands every call to the reference sheet's QorIZebSheetFormat, found afresh for each call: an
/// observer registered through an instance is registered on its sheet, and a change made through an
/// instance changes the sheet for all its instances.
class ExportedByVynModeler QorVynSheetInstExtIRyxSheetFormat : public QorIZebSheetFormat {
  QOR_DECLARE_CLASS(QorVynSheetInstExtIRyxSheetFormat)
 public:
  QorVynSheetInstExtIRyxSheetFormat();
  ~QorVynSheetInstExtIRyxSheetFormat() override;

  HRESULT GetSheetFormat(const IID& iIID, void** oFormat) override;
  /// The format asked for QorIRyxFormat and applied as a format object.
  HRESULT SetSheetFormat(QorIZebFormat* iFormat) override;
  HRESULT SetSheetFormatByName(const QorUnicodeString& iName) override;
  HRESULT GetOrientation(int& oOrientation) override;
  HRESULT SetOrientation(int iOrientation) override;
  HRESULT GetFrameMode(unsigned char& oFrameMode) override;
  HRESULT SetFrameMode(unsigned char iFrameMode) override;
  HRESULT GetSheetSize(double& oWidth, double& oHeight) override;
  QorIZebFormatsManager_var GetFormatsManager() override;

  /// A format object, asked for QorIZebFormat and applied to the reference sheet.
  virtual HRESULT SetSheetFormat(QorBaseUnknown* iFormat);
  virtual HRESULT AddObserver(QorBaseUnknown* iObserver);
  virtual HRESULT RemoveObserver(QorBaseUnknown* iObserver);

 private:
  /// The reference sheet's sheet format; null after a check when it cannot be reached.
  QorIZebSheetFormat_var ReferenceSheetFormat();
};
