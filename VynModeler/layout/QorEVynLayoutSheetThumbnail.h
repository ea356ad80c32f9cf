// Thumbnails of a layout's sheets: the image of the sheet of a given 1-based number in the layout,
// drawn off screen from the sheet's 2D representation at one pixel per unit of its format.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISheetThumbnail.h"
#include "QorIVynSheet.h"

class ExportedByVynModeler QorEVynLayoutSheetThumbnail : public QorISheetThumbnail {
  QOR_DECLARE_CLASS(QorEVynLayoutSheetThumbnail)
 public:
  QorEVynLayoutSheetThumbnail();
  ~QorEVynLayoutSheetThumbnail() override;

  /// E_NOTIMPL; nothing filled.
  HRESULT GetAllSheetsInfos(std::vector<ZebSheetInfo>& oInfos) override;
  /// Deprecated: a check and E_FAIL; nothing filled.
  HRESULT GetAllSheetsThumbnails(QorOmxVector<QorPixelImage*>& oImages, std::vector<QorUnicodeString>& oNames) override;
  /// The image of the sheet of the sheet instance whose number the text gives (read as one
  /// integer); null, after a check, for a text that is no number, a number outside 1..count or a
  /// sheet that cannot be reached or drawn. The caller owns the image.
  QorPixelImage* GetSheetThumbnail(QorUnicodeString iText) override;

 private:
  QorPixelImage* RenderSheet(const QorIVynSheet_var& iSheet);
};
