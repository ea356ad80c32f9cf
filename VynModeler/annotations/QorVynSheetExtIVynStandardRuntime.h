// The runtime standard of a sheet: a standard name with a number, kept by its core sheet.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStandardRuntime.h"

class ExportedByVynModeler QorVynSheetExtIVynStandardRuntime : public QorIVynStandardRuntime {
  QOR_DECLARE_CLASS(QorVynSheetExtIVynStandardRuntime)
 public:
  /// The core sheet's answer, unchanged; E_UNEXPECTED when it cannot be reached.
  HRESULT GetStandardInfo(QorUnicodeString& oName, int& oNumber) override;
  HRESULT SetStandardInfo(const QorUnicodeString& iName, int iNumber) override;

 private:
  QorIVynStandardRuntime_var Target();
};
