// Thumbnails of sheets: pixel images of sheets, drawn off screen, that the platform shows in its
// browsers of drawings.
#pragma once

#include "QorOMClassKit.h"
#include "QorPixelImage.h"
#include "QorUnicodeString.h"

#include <vector>

/// What the platform lists of a sheet: its name, its number and its size.
class QOR_OM_EXPORT ZebSheetInfo {
 public:
  QorUnicodeString name;
  int number = 0;
  double width = 0.0;
  double height = 0.0;
};

/// A vector of the platform's object model (0-based).
template <class T>
class QorOmxVector : public std::vector<T> {};

#define QorISheetThumbnail_OPS(X)                                                                                      \
  /** position 1: the information of every sheet. */                                                                   \
  X(HRESULT, GetAllSheetsInfos, (std::vector<ZebSheetInfo> & oInfos), (oInfos))                                        \
  /** position 2: an image of every sheet, with the sheets' names. */                                                  \
  X(HRESULT, GetAllSheetsThumbnails, (QorOmxVector<QorPixelImage*> & oImages, std::vector<QorUnicodeString> & oNames), \
    (oImages, oNames))                                                                                                 \
  /** position 3: the image of the sheet the text designates; the caller owns it; null on failure. */                  \
  X(QorPixelImage*, GetSheetThumbnail, (QorUnicodeString iText), (iText))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISheetThumbnail, QorBaseUnknown, QorISheetThumbnail_OPS)
