#include "layout/QorEVynSheetThumbnail.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynThumbnailDrawing.h"

#include "QorIVynViewInstance.h"
#include "QorSupport.h"
#include "QorSysSettingRepository.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <algorithm>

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
  return QorVynDrawSheetThumbnail(iSheet, [&](QorSupport& ioSupport) {
    float color[3] = {0.0f, 0.0f, 0.0f};
    int graduated = 0;
    if (VYN_FAILED_HR(GetSheetBackgroundColor(iSheet, color, graduated), "")) return E_FAIL;
    ioSupport.SetBackgroundColor(color[0], color[1], color[2]);
    return S_OK;
  });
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
