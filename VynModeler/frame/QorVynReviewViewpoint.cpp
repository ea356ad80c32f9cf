/*
 * Gets an exported object's representation by attaching it, through a one-element path, to a new
 * 3D viewpoint and then asking its visualisation interfaces. Build creates and attaches the
 * viewpoint; Release detaches it before deleting it. A held viewpoint blocks the next Build until
 * the pointer is null again.
 */
#include "frame/QorVynReviewViewpoint.h"

#include "frame/QorVynCheck.h"

#include "QorI3DGeoVisu.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"

#include <memory>
#include <new>

HRESULT QorVynAttachReviewViewpoint(QorBaseUnknown* iObject, QorViewpoint* iViewpoint,
                                    const QorListOfIID& iInterfaces) {
  // The path lives only for this call: the unique_ptr frees it on every return.
  std::unique_ptr<QorPathElement> path(new (std::nothrow) QorPathElement);
  if (VYN_NULL(path, "")) return E_UNEXPECTED;
  path->AddChildElement(iObject);
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  if (FAILED(manager->AttachTo(path.get(), iViewpoint, iInterfaces, nullptr, 0, 0, 0, 0, 0))) {
    VYN_FAILED("Failed to build rep");
    return E_FAIL;
  }
  return S_OK;
}

QorRep* QorVynGiveReviewRep(QorBaseUnknown* iObject, bool iTry3D) {
  if (iTry3D) {
    // An object that answers the 3D interface but gives a null representation also goes on to its
    // print visualisation.
    QorI3DGeoVisu_var visu3D(iObject);
    if (visu3D)
      if (QorRep* rep = visu3D->GiveRep()) return rep;
  }
  QorIZebPrintGeoVisu_var printVisu(iObject);
  if (VYN_NULL(printVisu, "NULL handler")) return nullptr;
  QorRep* rep = printVisu->GiveRep();
  if (VYN_NULL(rep, "")) return nullptr;
  return rep;
}

QorVynReviewViewpoint::~QorVynReviewViewpoint() { delete m_viewpoint; }

QorRep* QorVynReviewViewpoint::Build(QorBaseUnknown* iObject) {
  if (m_viewpoint) {
    VYN_FAILED_BOOL("");
    return nullptr;
  }
  m_viewpoint = new (std::nothrow) Qor3DViewpoint;
  if (VYN_NULL(m_viewpoint, "")) return nullptr;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorI3DGeoVisu);
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  const HRESULT attached = QorVynAttachReviewViewpoint(iObject, m_viewpoint, interfaces);
  if (attached == E_FAIL) {
    // The manager never took the viewpoint.
    delete m_viewpoint;
    m_viewpoint = nullptr;
  }
  if (FAILED(attached)) return nullptr;
  return QorVynGiveReviewRep(iObject, true);
}

void QorVynReviewViewpoint::Release() {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return;
  // The delete waits for a successful detach, so a viewpoint the manager may still refer to is not
  // freed here.
  if (VYN_FAILED_HR(manager->DetachFrom(m_viewpoint, 1), "")) return;
  delete m_viewpoint;
  m_viewpoint = nullptr;
}
