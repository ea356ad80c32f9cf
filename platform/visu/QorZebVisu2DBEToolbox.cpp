/*
 * Measures the 2D extent of an object by showing it briefly in a local viewpoint. The object is
 * attached through the given interfaces, the boxes of the 2D representations that arrive are
 * united, and the object is detached before the result is read. The identity of QorIZebVisu2DBE is
 * defined here too.
 */
#include "QorZebVisu2DBEToolbox.h"

#include "Qor2DRep.h"
#include "QorIZebVisu2DBE.h"
#include "QorPathElement.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"

QOR_DEFINE_INTERFACE(QorIZebVisu2DBE, QorBaseUnknown, "QorVisu",
                     {0x7a3c000c, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0c}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebVisu2DBE)

HRESULT QorZebVisu2DBEToolbox::ComputeBoundingBox(const QorBaseUnknown_var& iObject, const QorListOfIID& iInterfaces,
                                                  int& oHasBox, float& oXMin, float& oYMin, float& oXMax,
                                                  float& oYMax) {
  if (!iObject) return E_INVALIDARG;
  // Cleared before the first step that can fail, so a later E_FAIL leaves no stale corners.
  oHasBox = 0;
  oXMin = oYMin = oXMax = oYMax = 0.0f;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) return E_FAIL;

  QorPathElement path;
  path.AddChildElement(iObject);
  Qor2DViewpoint viewpoint;
  if (FAILED(manager->AttachTo(&path, &viewpoint, iInterfaces, nullptr, 0, 0, 0, 0, 0))) return E_FAIL;
  Qor2DBoundingBox box;
  // Representations are numbered from 1; those that are not 2D add nothing to the box.
  for (int i = 1; i <= viewpoint.GetRepCount(); ++i)
    if (auto* rep = dynamic_cast<Qor2DRep*>(viewpoint.GetRep(i))) box.Add(rep->GetBoundingBox());
  // Flag 0: the representation leaves the viewpoint and stays with its visualisation.
  manager->DetachFrom(&viewpoint, 0);
  // An empty box is a success: oHasBox stays 0 and tells it from a box at the origin.
  if (box.IsEmpty()) return S_OK;
  oHasBox = 1;
  oXMin = static_cast<float>(box.GetXMin());
  oYMin = static_cast<float>(box.GetYMin());
  oXMax = static_cast<float>(box.GetXMax());
  oYMax = static_cast<float>(box.GetYMax());
  return S_OK;
}
