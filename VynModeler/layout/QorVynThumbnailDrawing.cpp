#include "layout/QorVynThumbnailDrawing.h"

#include "frame/QorVynCheck.h"

#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"

#include <climits>
#include <cmath>

bool QorVynPixelsOf(double iSize, int& oPixels) {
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
  m_attached = true;

  QorI2DGeoVisu_var visu(iSheet);
  if (VYN_NULL(visu, "NULL handler")) return nullptr;
  auto* rep = dynamic_cast<Qor2DRep*>(visu->GiveRep());
  if (VYN_NULL(rep, "NULL handler")) return nullptr;
  return rep;
}
