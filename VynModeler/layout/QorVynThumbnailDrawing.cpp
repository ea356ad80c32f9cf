/*
 * Draws a sheet off screen into a new pixel image. The attachment makes the visualisation manager
 * build the representation, which is then framed in a local viewpoint, drawn through a support and
 * unlinked again before the sheet is detached. The representation is only borrowed, so the
 * attachment has to outlast the drawing.
 */
#include "layout/QorVynThumbnailDrawing.h"

#include "frame/QorVynCheck.h"

#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIRyxSheetFormat.h"
#include "QorPixelImage.h"
#include "QorSupport.h"
#include "QorZebViewerToolbox.h"

#include <climits>
#include <cmath>

bool QorVynPixelsOf(double iSize, int& oPixels) {
  // The bounds lie one beyond the int range because the cast drops the fraction: 2147483647.5
  // still gives 2147483647, while 2147483648.0 is refused before a cast that would be undefined.
  if (!std::isfinite(iSize) || iSize <= static_cast<double>(INT_MIN) - 1.0 ||
      iSize >= static_cast<double>(INT_MAX) + 1.0)
    return false;
  oPixels = static_cast<int>(iSize);
  return true;
}

Qor2DRep* QorVynThumbnailAttachment::AttachAndGiveRep(QorBaseUnknown* iSheet) {
  m_path = std::make_unique<QorPathElement>();
  m_path->AddChildElement(iSheet);
  QorListOfIID interfaces;
  interfaces.Append(IID_QorI2DGeoVisu);
  if (FAILED(m_manager->AttachTo(m_path.get(), m_viewpoint.get(), interfaces, nullptr, 0, 0, 0, 0, 0))) {
    VYN_FAILED("Failed to build rep");
    return nullptr;
  }
  // Set before the representation is looked up, so that the destructor also detaches when one of
  // the checks below returns null.
  m_attached = true;

  QorI2DGeoVisu_var visu(iSheet);
  if (VYN_NULL(visu, "NULL handler")) return nullptr;
  auto* rep = dynamic_cast<Qor2DRep*>(visu->GiveRep());
  if (VYN_NULL(rep, "NULL handler")) return nullptr;
  return rep;
}

QorPixelImage* QorVynDrawSheetThumbnail(const QorIVynSheet_var& iSheet,
                                        const std::function<HRESULT(QorSupport&)>& iPrepare) {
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
  // A failing preparation returns without a check line from here.
  if (iPrepare && FAILED(iPrepare(support))) return nullptr;
  if (VYN_FAILED_HR(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, iSheet), "")) return nullptr;
  support.AddViewpoint(&drawing, 1);
  support.SetViewMode(8, 1);
  drawing.AddRep(rep);

  std::unique_ptr<QorPixelImage> image(new QorPixelImage(pixelsWide, pixelsHigh, 2));
  if (VYN_NULL(image, "")) return nullptr;
  QorOffScreenSupport* offScreen = createSupport(&support, image.get(), nullptr);
  if (VYN_NULL(offScreen, "")) return nullptr;
  offScreen->Draw();
  offScreen->Release();

  support.RemoveViewpoint(&drawing);
  // The representation belongs to the sheet's visualisation, which forgets it on detaching, so the
  // drawing lets go of it first.
  drawing.RemoveRep(rep);
  // Detaching by hand lets a failure turn the result into null; the image is then freed by its
  // unique_ptr. Detach has cleared the flag, so the destructor does not detach a second time.
  if (VYN_FAILED_HR(attachment.Detach(), "")) return nullptr;
  return image.release();
}
