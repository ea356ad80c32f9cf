// The print area of a sheet instance: its reference sheet's. A sheet instance has none of its own.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebPrintArea.h"

class ExportedByVynModeler QorVynSheetInstanceExtIPrintArea : public QorIZebPrintArea {
  QOR_DECLARE_CLASS(QorVynSheetInstanceExtIPrintArea)
 public:
  QorVynSheetInstanceExtIPrintArea();
  ~QorVynSheetInstanceExtIPrintArea() override;

  HRESULT GetPrintArea(double* ioArea) override;
  HRESULT SetPrintArea(double* iArea) override;
  HRESULT GetPrintAreaActivation(bool* oActive) override;
  HRESULT SetPrintAreaActivation(bool iActive) override;

 private:
  /// The reference sheet's print area; null (after a check) when the instance leads to none.
  QorIZebPrintArea_var SheetPrintArea();
};
