/*
 * Forwards the drawing infrastructure's request for a sheet's views to the views container
 * interface of the same component, and keeps no state of its own.
 */
#include "layout/QorEVynSheetZebViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "interfaces/QorIVynViewsContainer.h"

// Both component types share this extension, so GetImpl() may be a sheet or a sheet instance; the
// container it answers with decides which list comes out.
QOR_IMPLEMENT_CLASS(QorEVynSheetZebViewsContainer, TypeOfClass_StatelessExtension, QorZebViewsContainerAdapter,
                    "PCCMemVYNSheet", "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIZebViewsContainer, QorEVynSheetZebViewsContainer)

QorEVynSheetZebViewsContainer::QorEVynSheetZebViewsContainer() = default;
QorEVynSheetZebViewsContainer::~QorEVynSheetZebViewsContainer() = default;

HRESULT QorEVynSheetZebViewsContainer::GetAllViews(QorListValQorBaseUnknown_var& oViews) {
  QorIVynViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  oViews = container->GetViewInstances();
  return S_OK;
}
