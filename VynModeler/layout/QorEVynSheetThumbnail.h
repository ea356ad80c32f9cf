// The thumbnail of a sheet: the sheet drawn off screen from its 2D representation into an image of
// the size of its format (one pixel per unit), on the background colour of the drafting options.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISheetThumbnail.h"
#include "QorIVynSheet.h"

class ExportedByVynModeler QorEVynSheetThumbnail : public QorISheetThumbnail {
  QOR_DECLARE_CLASS(QorEVynSheetThumbnail)
 public:
  QorEVynSheetThumbnail();
  ~QorEVynSheetThumbnail() override;

  /// E_NOTIMPL; nothing filled.
  HRESULT GetAllSheetsInfos(std::vector<ZebSheetInfo>& oInfos) override;
  /// E_NOTIMPL; nothing filled.
  HRESULT GetAllSheetsThumbnails(QorOmxVector<QorPixelImage*>& oImages, std::vector<QorUnicodeString>& oNames) override;
  /// The sheet's image, whatever the text; null after a check when it cannot be drawn. The caller
  /// owns the image.
  QorPixelImage* GetSheetThumbnail(QorUnicodeString iText) override;

 private:
  QorPixelImage* GetPixelImage(QorIVynSheet_var iSheet);
  /// The background colour of the drafting options (attribute "BackgroundColor", three values in
  /// 0..255, white when absent or without the repository "DraftingOptions"), each channel over 255
  /// within [0, 1], and the graduated flag ("GraduatedColor", left as given when absent). S_FALSE;
  /// E_UNEXPECTED after a check for a missing argument or a sheet that holds no views container.
  /// An element placed on the sheet that is no view instance is told by a check and left out.
  HRESULT GetSheetBackgroundColor(QorIVynSheet_var iSheet, float* oColor, int& oGraduated);
};
