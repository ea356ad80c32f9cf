#include "views/QorEMBDViewZebBvkViewProvider.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynReviewViewpoint.h"

#include "QorI3DGeoVisu.h"
#include "QorIZebBvkSupportPlanesManager.h"
#include "QorIZebBvkTPSAnnotationsManager.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"

#include <memory>
#include <new>

QOR_IMPLEMENT_CLASS(QorEMBDViewZebBvkViewProvider, TypeOfClass_DataExtension, QorZebBvkViewProviderAdapter,
                    "PCCMemMBDView")
VYN_REGISTER_BOA(QorIZebBvkViewProvider, QorEMBDViewZebBvkViewProvider)

namespace {
/// The viewpoint of a BVK export (no behaviour of its own).
class QorEMBDViewBvkViewpoint final : public Qor3DViewpoint {};
}  // namespace

QorEMBDViewZebBvkViewProvider::QorEMBDViewZebBvkViewProvider() = default;

QorEMBDViewZebBvkViewProvider::~QorEMBDViewZebBvkViewProvider() {
  // A viewpoint that goes is forgotten by the visualisation manager.
  delete m_viewpoint;
  m_viewpoint = nullptr;
}

QorRep* QorEMBDViewZebBvkViewProvider::BuildBvkViewRep() {
  if (m_viewpoint) {
    VYN_FAILED_BOOL("");
    return nullptr;
  }
  m_viewpoint = new (std::nothrow) QorEMBDViewBvkViewpoint;
  if (VYN_NULL(m_viewpoint, "")) return nullptr;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorI3DGeoVisu);
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  const HRESULT attached = QorVynAttachReviewViewpoint(GetImpl(), m_viewpoint, interfaces);
  if (attached == E_FAIL) {
    delete m_viewpoint;
    m_viewpoint = nullptr;
  }
  if (FAILED(attached)) return nullptr;
  return QorVynGiveReviewRep(GetImpl(), true);
}

HRESULT QorEMBDViewZebBvkViewProvider::FillBvkView() {
  // The base sets the BVK view before it asks for the filling.
  if (VYN_NULL(m_bvkView, "NULL handler")) return E_UNEXPECTED;
  int first = 1, second = 12;
  m_bvkView->SetViewOptions(first, second);
  QorIZebBvkSupportPlanesManager_var planes(GetImpl());
  if (planes && VYN_FAILED_HR(planes->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  QorIZebBvkTPSAnnotationsManager_var annotations(GetImpl());
  if (annotations && VYN_FAILED_HR(annotations->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEMBDViewZebBvkViewProvider::ReleaseBvkViewRep() {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return S_OK;
  if (VYN_FAILED_HR(manager->DetachFrom(m_viewpoint, 1), "")) return S_OK;
  delete m_viewpoint;
  m_viewpoint = nullptr;
  return S_OK;
}
