#include "layout/QorEVynLayoutSheetThumbnail.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynThumbnailDrawing.h"

#include "Qor2DRep.h"
#include "QorIRyxSheetFormat.h"
#include "QorIVynLayout.h"
#include "QorIVynSheetInstance.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorZebViewerToolbox.h"
#include "interfaces/QorIVynSheetsContainer.h"

#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynLayoutSheetThumbnail, TypeOfClass_DataExtension, QorISheetThumbnail, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorISheetThumbnail, QorEVynLayoutSheetThumbnail)

namespace {

/// The image handed out.
class LayoutThumbnailImage : public QorPixelImage {
 public:
  using QorPixelImage::QorPixelImage;
  ~LayoutThumbnailImage() override = default;
};

}  // namespace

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
  if (VYN_FALSE(iText.ConvertToNum(&number) == 1, "")) return nullptr;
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
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "NULL handler")) return nullptr;

  // The manager builds the sheet's 2D representation for the private viewpoint.
  QorVynThumbnailAttachment attachment(manager);
  Qor2DRep* rep = attachment.AttachAndGiveRep(iSheet);
  if (!rep) return nullptr;

  QorIRyxSheetFormat_var format(iSheet);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  double width = 0.0, height = 0.0;
  if (VYN_FAILED_HR(format->GetSheetSize(width, height), "")) return nullptr;
  int pixelsWide = 0, pixelsHigh = 0;
  if (VYN_FALSE(QorVynPixelsOf(width, pixelsWide) && QorVynPixelsOf(height, pixelsHigh), "")) return nullptr;

  QorSupport support(pixelsWide, pixelsHigh, nullptr);
  float ratio = support.GetRatioWH();
  float millimetres = support.GetMMInSupportUnit();
  Qor2DViewpoint drawing;
  drawing.ReframeOn(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), static_cast<float>(width),
                    static_cast<float>(height), millimetres, ratio);
  if (VYN_FAILED_HR(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, iSheet), "")) return nullptr;
  support.AddViewpoint(&drawing, 1);
  support.SetViewMode(8, 1);
  drawing.AddRep(rep);

  std::unique_ptr<QorPixelImage> image(new LayoutThumbnailImage(pixelsWide, pixelsHigh, 2));
  if (VYN_NULL(image, "")) return nullptr;
  QorOffScreenSupport* offScreen = createSupport(&support, image.get(), nullptr);
  if (VYN_NULL(offScreen, "")) return nullptr;
  offScreen->Draw();
  offScreen->Release();

  support.RemoveViewpoint(&drawing);
  drawing.RemoveRep(rep);
  if (VYN_FAILED_HR(attachment.Detach(), "")) return nullptr;
  return image.release();
}
