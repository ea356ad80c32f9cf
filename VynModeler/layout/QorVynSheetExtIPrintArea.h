// The print area of a sheet (four doubles passed by address) and its activation, kept by the core
// sheet.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebPrintArea.h"

class ExportedByVynModeler QorVynSheetExtIPrintArea : public QorIZebPrintArea {
  QOR_DECLARE_CLASS(QorVynSheetExtIPrintArea)
 public:
  QorVynSheetExtIPrintArea();
  ~QorVynSheetExtIPrintArea() override;

  /// S_OK when a print area is defined and activated, S_FALSE when it is not defined or not active.
  /// A null area is refused (E_UNEXPECTED) before the core is asked.
  HRESULT GetPrintArea(double* ioArea) override;
  /// The core's answer; a null area is refused (E_UNEXPECTED).
  HRESULT SetPrintArea(double* iArea) override;
  /// The output is set to false, then to the core's activation.
  HRESULT GetPrintAreaActivation(bool* oActive) override;
  HRESULT SetPrintAreaActivation(bool iActive) override;
};
