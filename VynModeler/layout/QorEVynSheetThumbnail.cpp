#include "layout/QorEVynSheetThumbnail.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynThumbnailDrawing.h"

#include "Qor2DRep.h"
#include "QorIRyxSheetFormat.h"
#include "QorIVynViewInstance.h"
#include "QorSupport.h"
#include "QorSysSettingRepository.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorZebViewerToolbox.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <algorithm>
#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynSheetThumbnail, TypeOfClass_StatelessExtension, QorISheetThumbnail, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorISheetThumbnail, QorEVynSheetThumbnail)

QorEVynSheetThumbnail::QorEVynSheetThumbnail() = default;
QorEVynSheetThumbnail::~QorEVynSheetThumbnail() = default;

HRESULT QorEVynSheetThumbnail::GetAllSheetsInfos(std::vector<ZebSheetInfo>&) { return E_NOTIMPL; }

HRESULT QorEVynSheetThumbnail::GetAllSheetsThumbnails(QorOmxVector<QorPixelImage*>&, std::vector<QorUnicodeString>&) {
  return E_NOTIMPL;
}

QorPixelImage* QorEVynSheetThumbnail::GetSheetThumbnail(QorUnicodeString) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorPixelImage* image = GetPixelImage(sheet);
  if (VYN_NULL(image, "")) return nullptr;
  return image;
}

QorPixelImage* QorEVynSheetThumbnail::GetPixelImage(QorIVynSheet_var iSheet) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "NULL handler")) return nullptr;

  // The manager builds the sheet's 2D representation for the attach viewpoint.
  QorVynThumbnailAttachment attachment(manager);
  Qor2DRep* rep = attachment.AttachAndGiveRep(iSheet);
  if (!rep) return nullptr;

  Qor2DViewpoint drawing;
  QorIRyxSheetFormat_var format(iSheet);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  double width = 0.0, height = 0.0;
  if (VYN_FAILED_HR(format->GetSheetSize(width, height), "")) return nullptr;
  int pixelsWide = 0, pixelsHigh = 0;
  if (VYN_FALSE(QorVynPixelsOf(width, pixelsWide) && QorVynPixelsOf(height, pixelsHigh), "")) return nullptr;
  QorSupport support(pixelsWide, pixelsHigh, nullptr);
  float ratio = support.GetRatioWH();
  float millimetres = support.GetMMInSupportUnit();
  drawing.ReframeOn(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), static_cast<float>(width),
                    static_cast<float>(height), millimetres, ratio);

  float color[3] = {0.0f, 0.0f, 0.0f};
  int graduated = 0;
  if (VYN_FAILED_HR(GetSheetBackgroundColor(iSheet, color, graduated), "")) return nullptr;
  support.SetBackgroundColor(color[0], color[1], color[2]);
  if (VYN_FAILED_HR(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, iSheet), "")) return nullptr;
  support.AddViewpoint(&drawing, 1);
  support.SetViewMode(8, 1);
  drawing.AddRep(rep);

  std::unique_ptr<QorPixelImage> image(new QorPixelImage(pixelsWide, pixelsHigh, 2));
  if (VYN_NULL(image, "")) return nullptr;
  QorOffScreenSupport* offScreen = createSupport(&support, image.get(), nullptr);
  if (VYN_NULL(offScreen, "")) return nullptr;
  offScreen->Draw();
  support.RemoveViewpoint(&drawing);
  drawing.RemoveRep(rep);
  HRESULT detached = attachment.Detach();
  offScreen->Release();
  if (VYN_FAILED_HR(detached, "")) return nullptr;
  return image.release();
}

HRESULT QorEVynSheetThumbnail::GetSheetBackgroundColor(QorIVynSheet_var iSheet, float* oColor, int& oGraduated) {
  if (VYN_NULL(iSheet, "") || VYN_NULL(oColor, "")) return E_UNEXPECTED;
  QorIVynViewsContainer_var views(iSheet);
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  // What is placed on the sheet must be view instances; anything else is told and left out.
  for (const QorBaseUnknown_var& element : views->GetViewInstances())
    (void)VYN_NULL(QorIVynViewInstance_var(element), "NULL handler");
  // Without the repository, or without an attribute, the repository's defaults hold: white.
  int values[3] = {255, 255, 255};
  if (QorSysSettingRepository* options = QorSysSettingRepository::GetRepository("DraftingOptions", 0)) {
    options->ReadAttr("BackgroundColor", values, 3);
    options->ReadAttr("GraduatedColor", &oGraduated, 1);
  }
  for (int i = 0; i < 3; ++i) oColor[i] = std::clamp(static_cast<float>(values[i] / 255.0), 0.0f, 1.0f);
  return S_FALSE;
}
