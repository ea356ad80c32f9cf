/*
 * Builds, fills and releases the BVK view of an MBD view. Building and releasing act on the
 * viewpoint member, while filling acts on the BVK view set by the base and lets the support planes
 * go before the annotations.
 */
#include "views/QorEMBDViewZebBvkViewProvider.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIZebBvkSupportPlanesManager.h"
#include "QorIZebBvkTPSAnnotationsManager.h"

// A data extension, because m_viewpoint must survive from the build to the release.
QOR_IMPLEMENT_CLASS(QorEMBDViewZebBvkViewProvider, TypeOfClass_DataExtension, QorZebBvkViewProviderAdapter,
                    "PCCMemMBDView")
VYN_REGISTER_BOA(QorIZebBvkViewProvider, QorEMBDViewZebBvkViewProvider)

QorEMBDViewZebBvkViewProvider::QorEMBDViewZebBvkViewProvider() = default;

QorEMBDViewZebBvkViewProvider::~QorEMBDViewZebBvkViewProvider() = default;

const Qor3DViewpoint* QorEMBDViewZebBvkViewProvider::GetViewpoint() const { return m_viewpoint.Get(); }

QorRep* QorEMBDViewZebBvkViewProvider::BuildBvkViewRep() { return m_viewpoint.Build(GetImpl()); }

HRESULT QorEMBDViewZebBvkViewProvider::FillBvkView() {
  // The base sets the BVK view before it asks for the filling.
  if (VYN_NULL(m_bvkView, "NULL handler")) return E_UNEXPECTED;
  int first = 1, second = 12;
  m_bvkView->SetViewOptions(first, second);
  QorIZebBvkSupportPlanesManager_var planes(GetImpl());
  // A missing manager is simply skipped, whereas a failing one ends the filling; the options
  // already set on the BVK view are not undone.
  if (planes && VYN_FAILED_HR(planes->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  QorIZebBvkTPSAnnotationsManager_var annotations(GetImpl());
  if (annotations && VYN_FAILED_HR(annotations->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEMBDViewZebBvkViewProvider::ReleaseBvkViewRep() {
  m_viewpoint.Release();
  return S_OK;
}
