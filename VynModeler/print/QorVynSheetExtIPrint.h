// How the print engine reaches a sheet or a sheet instance: the printables, the drafting
// information (the stroke-font ratio of the object's drafting standard) and the view mode the sheet
// editor prints with. Every image comes from the sheet print adapter.
#pragma once

#include "print/QorVynSheetPrintAdapter.h"

class QorVynSheetExtIPrint : public QorVynSheetPrintAdapter {
  QOR_DECLARE_CLASS(QorVynSheetExtIPrint)
 public:
  QorVynSheetExtIPrint();
  ~QorVynSheetExtIPrint() override;

  // QorIPrintables: the one image at index 1; any other index a check and null.
  QorPrintImage* GetImage(int iIndex, void* iContext);
  HRESULT PrepareImages() { return S_OK; }
  HRESULT GetImageCount(int& oCount);
  HRESULT GetPreviewImageCount(int& oCount) { return GetImageCount(oCount); }
  using QorVynSheetPrintAdapter::GetImageName;
  // QorIPrintable and QorIPrintableDrafting: the image (null after the adapter's check).
  QorPrintImage* GetImage();
  HRESULT PrepareImage() { return S_OK; }
  /// The values are left as the caller gave them.
  HRESULT GetImageSize(float& oXMin, float& oYMin, float& oXMax, float& oYMax) override;
  HRESULT GetImageArea(double* oXMin, double* oYMin, double* oXMax, double* oYMax);
  // QorIVynSheetEditorViewModeForPrint: the view mode of the images of this extension.
  HRESULT SetViewMode(int iViewMode);
  // QorIPrintDraftingInformations
  HRESULT GetDraftingKind(int& oKind);
  /// The standard's "General.StrokeFontPrintRatio": S_OK inside (0, 1), S_FALSE outside (the value
  /// as read); 0.0 and E_UNEXPECTED after a check without standard or value.
  HRESULT GetStrokeFontPrintRatio(double& oRatio);
};

/// The batch print of a sheet, sheet instance or 2D template: one image, made after the print
/// engine's stroke-font ratio is set from the object's drafting information.
class QorVynSheetExtIBatchPrint : public QorVynSheetPrintAdapter {
  QOR_DECLARE_CLASS(QorVynSheetExtIBatchPrint)
 public:
  QorVynSheetExtIBatchPrint();
  ~QorVynSheetExtIBatchPrint() override;
  /// An array of one entry (null when no image could be made), or null after a check.
  QorPrintImage** GetImage(QorPrintVisuParameters* iParameters);
  HRESULT PrepareBatch() { return S_OK; }
  HRESULT GetImageCount(int& oCount);
  using QorVynSheetPrintAdapter::GetImageName;
};

/// The batch print of a layout: the images of the sheet instances asked for, in the order asked.
class QorVynLayoutExtIPrint : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynLayoutExtIPrint)
 public:
  QorVynLayoutExtIPrint();
  ~QorVynLayoutExtIPrint() override;
  /// One entry per image asked for (an entry stays null when its sheet instance gives none), or null
  /// after a check. The number list -1 asks for every sheet instance; numbers outside 1..count are
  /// skipped after a check; the single entry -2 is an empty request. The print engine's stroke-font
  /// ratio is the one in force before the call once it returns.
  QorPrintImage** GetImage(QorPrintVisuParameters* iParameters);
  HRESULT PrepareBatch() { return S_OK; }
  /// The number of sheet instances; S_OK.
  HRESULT GetImageCount(int& oCount);
  /// The name of the 1-based sheet instance's image; E_UNEXPECTED after a check otherwise.
  HRESULT GetImageName(int iIndex, QorUnicodeString& oName);
};
