// A sheet's size, orientation, frame mode and two further properties, kept by its core sheet.
// Every operation reaches the core sheet afresh; nothing is cached.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSheet.h"

class ExportedByVynModeler QorVynSheetExtIVynSheet : public QorIVynSheet {
  QOR_DECLARE_CLASS(QorVynSheetExtIVynSheet)
 public:
  QorVynSheetExtIVynSheet();
  ~QorVynSheetExtIVynSheet() override;

  /// The format's width and height, exchanged when the core orientation is not 0.
  QorVynSheetSize GetSheetSize() override;
  QorIVynSheet::Orientation GetOrientation() override;
  /// E_FAIL (nothing written) when the sheet's fixed orientation forbids the value.
  HRESULT SetOrientation(const QorIVynSheet::Orientation& iOrientation) override;
  QorIVynSheet::FrameMode GetFrameMode() override;
  /// Announces a QorZebModifyFrame on the sheet when the value changes.
  HRESULT SetFrameMode(const QorIVynSheet::FrameMode& iFrameMode) override;
  HRESULT GetRealProperty(double& oValue) override;
  HRESULT SetRealProperty(double iValue) override;
  HRESULT GetTextProperty(QorUnicodeString& oText) override;
  HRESULT SetTextProperty(QorUnicodeString iText) override;
};
