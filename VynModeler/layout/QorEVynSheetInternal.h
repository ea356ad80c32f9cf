// The internal side of a sheet: the real and text properties of its core sheet, passed through.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSheetInternal.h"

class ExportedByVynModeler QorEVynSheetInternal : public QorIVynSheetInternal {
  QOR_DECLARE_CLASS(QorEVynSheetInternal)
 public:
  QorEVynSheetInternal();
  ~QorEVynSheetInternal() override;

  HRESULT GetRealProperty(double& oValue) override;
  HRESULT SetRealProperty(double iValue) override;
  HRESULT GetTextProperty(QorUnicodeString& oText) override;
  HRESULT SetTextProperty(QorUnicodeString iText) override;
};
