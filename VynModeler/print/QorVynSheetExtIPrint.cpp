/*
 * Answers print requests for sheets, templates and layouts. Direct and batch requests for a sheet
 * both end in the adapter's BuildSheetImage, but the batch path first sets the stroke-font ratio,
 * which the print engine shares between images. A layout draws nothing itself: it reads its sheet
 * instances, turns the requested numbers into 1-based positions and collects one image from the
 * batch printable at each position. Those calls can change the shared ratio, so the layout saves
 * it before its loop and puts it back afterwards.
 */
#include "print/QorVynSheetExtIPrint.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetEditorViewModeForPrint.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "print/QorVynStrokeFontPrintRatio.h"

#include "QorPrintSettings.h"

#include <algorithm>
#include <string>

QOR_IMPLEMENT_CLASS(QorVynSheetExtIPrint, TypeOfClass_DataExtension, QorVynSheetPrintAdapter, "PCCMemVYNSheet",
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorIPrintables, QorVynSheetExtIPrint)
VYN_REGISTER_TIE(QorIPrintable, QorVynSheetExtIPrint)
VYN_REGISTER_TIE(QorIPrintableDrafting, QorVynSheetExtIPrint)
VYN_REGISTER_TIE(QorIVynSheetEditorViewModeForPrint, QorVynSheetExtIPrint)
VYN_REGISTER_TIE(QorIPrintDraftingInformations, QorVynSheetExtIPrint)

QOR_IMPLEMENT_CLASS(QorVynSheetExtIBatchPrint, TypeOfClass_DataExtension, QorVynSheetPrintAdapter, "PCCMemVYNSheet",
                    "PCCMemVYNSheetInstance", "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate",
                    "PCCMemVYNLabelTemplate", "PCCMemVYNDetailTemplate")
VYN_REGISTER_TIE(QorIBatchPrintable, QorVynSheetExtIBatchPrint)

QOR_IMPLEMENT_CLASS(QorVynLayoutExtIPrint, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYNLayout")
VYN_REGISTER_TIE(QorIBatchPrintable, QorVynLayoutExtIPrint)

// ---- printables of sheets and sheet instances ---------------------------------------------------

QorVynSheetExtIPrint::QorVynSheetExtIPrint() = default;
QorVynSheetExtIPrint::~QorVynSheetExtIPrint() = default;

QorPrintImage* QorVynSheetExtIPrint::GetImage(int iIndex, void*) {
  if (VYN_FALSE(iIndex == 1, "")) return nullptr;
  QorPrintImage* image = BuildSheetImage();
  VYN_NULL(image, "");
  return image;
}

QorPrintImage* QorVynSheetExtIPrint::GetImage() { return BuildSheetImage(); }

HRESULT QorVynSheetExtIPrint::GetImageCount(int& oCount) {
  oCount = 1;
  return S_OK;
}

HRESULT QorVynSheetExtIPrint::GetImageSize(float&, float&, float&, float&) { return S_OK; }

HRESULT QorVynSheetExtIPrint::GetImageArea(double*, double*, double*, double*) { return S_OK; }

HRESULT QorVynSheetExtIPrint::SetViewMode(int iViewMode) {
  SetPrintViewMode(iViewMode);
  return S_OK;
}

HRESULT QorVynSheetExtIPrint::GetDraftingKind(int& oKind) {
  oKind = 0;
  return S_OK;
}

HRESULT QorVynSheetExtIPrint::GetStrokeFontPrintRatio(double& oRatio) {
  return QorVynGetStrokeFontPrintRatio(GetImpl(), oRatio);
}

// ---- batch print of sheets, sheet instances and templates ---------------------------------------

QorVynSheetExtIBatchPrint::QorVynSheetExtIBatchPrint() = default;
QorVynSheetExtIBatchPrint::~QorVynSheetExtIBatchPrint() = default;

QorPrintImage** QorVynSheetExtIBatchPrint::GetImage(QorPrintVisuParameters* iParameters) {
  // Without parameters the one image is made unconditionally. With them the number list must not
  // be empty, but the numbers themselves are not looked at, so a layout can pass its own list on
  // unchanged, for example the single entry 3 for its third sheet.
  if (iParameters) {
    QorRawCollint numbers;
    iParameters->GetImageNumList(numbers);
    if (VYN_FALSE(numbers.Size() >= 1, "")) return nullptr;
  }
  QorIPrintDraftingInformations_var informations(GetImpl());
  if (VYN_NULL(informations, "")) return nullptr;
  double ratio = 0.0;
  if (VYN_FAILED_HR(informations->GetStrokeFontPrintRatio(ratio), "")) return nullptr;
  // The ratio must be in place before BuildSheetImage runs for this object. S_FALSE is a success
  // code, so a ratio outside (0, 1) is passed on as read.
  QorPrintPropertiesManager::SetStrokeFontPrintRatio(ratio);
  QorPrintImage** images = QorPrintAllocImageArray(1);
  if (VYN_NULL(images, "")) return nullptr;
  images[0] = BuildSheetImage();
  VYN_NULL(images[0], "");
  return images;
}

HRESULT QorVynSheetExtIBatchPrint::GetImageCount(int& oCount) {
  oCount = 1;
  return S_OK;
}

// ---- batch print of layouts ---------------------------------------------------------------------

namespace {
QorListValQorBaseUnknown_var PrintedSheetInstances(QorBaseUnknown* iLayout) {
  // A layout that lacks the container interface yields an empty list; GetImageCount then reports 0
  // with S_OK, and GetImage returns null.
  QorIVynSheetsContainer_var sheets(iLayout);
  if (VYN_NULL(sheets, "NULL handler")) return {};
  return sheets->GetSheetInstances();
}
}  // namespace

QorVynLayoutExtIPrint::QorVynLayoutExtIPrint() = default;
QorVynLayoutExtIPrint::~QorVynLayoutExtIPrint() = default;

QorPrintImage** QorVynLayoutExtIPrint::GetImage(QorPrintVisuParameters* iParameters) {
  if (!iParameters) return nullptr;
  QorListValQorBaseUnknown_var instances = PrintedSheetInstances(GetImpl());
  const int count = instances.Size();
  if (count == 0) return nullptr;
  QorRawCollint numbers;
  iParameters->GetImageNumList(numbers);
  std::vector<int> chosen;
  // Both ways of filling the list fit: the request for all sheets needs count entries, an explicit
  // list at most its own size.
  chosen.reserve(static_cast<std::size_t>(std::max(count, numbers.Size())));
  // The size is tested before entry 1 is read. Order and duplicates are kept: with 3 sheet
  // instances, the list 3, 0, 1, 3 becomes 3, 1, 3 and gives an array of three entries. A -1 among
  // other numbers has no special meaning and fails the range check like the 0 above.
  if (numbers.Size() == 1 && numbers[1] == -1) {
    for (int k = 1; k <= count; ++k) chosen.push_back(k);
  } else if (!(numbers.Size() == 1 && numbers[1] == -2)) {
    for (int k = 1; k <= numbers.Size(); ++k) {
      // A number that names no sheet instance is left out.
      if (VYN_FALSE(numbers[k] >= 1 && numbers[k] <= count, "Illegal argument")) continue;
      chosen.push_back(numbers[k]);
    }
  }
  if (VYN_FALSE(!chosen.empty(), "")) return nullptr;
  // The first sheet instance's printable is asked once: checked here, used again when it is chosen.
  const QorIBatchPrintable_var first(instances[1]);
  if (VYN_NULL(first, "NULL handler")) return nullptr;
  QorPrintImage** images = QorPrintAllocImageArray(static_cast<int>(chosen.size()));
  if (VYN_NULL(images, "")) return nullptr;
  // Each sheet sets the print engine's ratio for its own image; the request leaves it as it found it.
  const double ratio = QorPrintPropertiesManager::GetStrokeFontPrintRatio();
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    QorIBatchPrintable_var printable = chosen[k] == 1 ? first : QorIBatchPrintable_var(instances[chosen[k]]);
    if (VYN_NULL(printable, "NULL handler")) continue;
    QorPrintImage** own = printable->GetImage(iParameters);
    if (VYN_NULL(own, "")) continue;
    if (QorPrintImageArraySize(own) >= 1) {
      // The image moves to the result array; its old slot is cleared so that deleting the sheet's
      // array does not take the image with it.
      images[k] = own[0];
      own[0] = nullptr;
    }
    QorPrintDeleteImageArray(own);
  }
  // A failing sheet is skipped with continue, not return, so the loop always comes back to this
  // line.
  QorPrintPropertiesManager::SetStrokeFontPrintRatio(ratio);
  return images;
}

HRESULT QorVynLayoutExtIPrint::GetImageCount(int& oCount) {
  oCount = PrintedSheetInstances(GetImpl()).Size();
  return S_OK;
}

HRESULT QorVynLayoutExtIPrint::GetImageName(int iIndex, QorUnicodeString& oName) {
  if (VYN_FALSE(iIndex >= 1, "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances = PrintedSheetInstances(GetImpl());
  if (VYN_FALSE(instances.Size() >= iIndex, "")) return E_UNEXPECTED;
  // The layout's index picks the sheet instance, whose single image is then asked for as number 1:
  // index 2 here means image 1 of the second sheet instance.
  QorIBatchPrintable_var printable(instances[iIndex]);
  if (VYN_NULL(printable, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(printable->GetImageName(1, oName), "")) return E_UNEXPECTED;
  return S_OK;
}
