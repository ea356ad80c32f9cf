/*
 * Turns a sheet number given as text into a pixel image. GetSheetThumbnail goes from the layout to
 * its sheet container, picks the sheet instance at that number, takes its sheet and has
 * RenderSheet draw it; a step that yields null ends the call with a check and a null image. The
 * two operations on all sheets fill nothing.
 */
#include "layout/QorEVynLayoutSheetThumbnail.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynThumbnailDrawing.h"

#include "QorIVynLayout.h"
#include "QorIVynSheetInstance.h"
#include "interfaces/QorIVynSheetsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutSheetThumbnail, TypeOfClass_DataExtension, QorISheetThumbnail, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorISheetThumbnail, QorEVynLayoutSheetThumbnail)

QorEVynLayoutSheetThumbnail::QorEVynLayoutSheetThumbnail() = default;
QorEVynLayoutSheetThumbnail::~QorEVynLayoutSheetThumbnail() = default;

HRESULT QorEVynLayoutSheetThumbnail::GetAllSheetsInfos(std::vector<ZebSheetInfo>&) { return E_NOTIMPL; }

HRESULT QorEVynLayoutSheetThumbnail::GetAllSheetsThumbnails(QorOmxVector<QorPixelImage*>&,
                                                            std::vector<QorUnicodeString>&) {
  VYN_FAILED("This method is deprecated.");
  return E_FAIL;
}

QorPixelImage* QorEVynLayoutSheetThumbnail::GetSheetThumbnail(QorUnicodeString iText) {
  QorIVynLayout_var layout(this);
  if (VYN_NULL(layout, "NULL handler")) return nullptr;
  QorIVynSheetsContainer_var sheets(layout);
  if (VYN_NULL(sheets, "NULL handler")) return nullptr;
  QorListValQorBaseUnknown_var sheetInstances = sheets->GetSheetInstances();
  int number = 0;
  // The conversion must report 1 before the number may be used.
  if (VYN_FALSE(iText.ConvertToNum(&number) == 1, "")) return nullptr;
  // The list counts from 1: with 3 instances the numbers 1 to 3 pass, while 0 and 4 return null
  // before the list is indexed.
  if (VYN_FALSE(number >= 1 && number <= sheetInstances.Size(), "")) return nullptr;
  const QorBaseUnknown_var& element = sheetInstances[number];
  if (VYN_NULL(element, "NULL handler")) return nullptr;
  QorIVynSheetInstance_var sheetInstance(element);
  if (VYN_NULL(sheetInstance, "NULL handler")) return nullptr;
  QorIVynSheet_var sheet = sheetInstance->GetSheet();
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorPixelImage* image = RenderSheet(sheet);
  if (VYN_NULL(image, "")) return nullptr;
  return image;
}

QorPixelImage* QorEVynLayoutSheetThumbnail::RenderSheet(const QorIVynSheet_var& iSheet) {
  return QorVynDrawSheetThumbnail(iSheet);
}
