/*
 * Answers a request for all views of a product reference by passing it to the presentation access
 * of the same object, keeping nothing between calls.
 */
#include "layout/QorENMVReferenceZebViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPresentationAccess.h"
#include "QorOmbLifeCycleRootsBag.h"

QOR_IMPLEMENT_CLASS(QorENMVReferenceZebViewsContainer, TypeOfClass_StatelessExtension, QorZebViewsContainerAdapter,
                    "PCCMemNMVReference")
VYN_REGISTER_BOA(QorIZebViewsContainer, QorENMVReferenceZebViewsContainer)

QorENMVReferenceZebViewsContainer::QorENMVReferenceZebViewsContainer() = default;
QorENMVReferenceZebViewsContainer::~QorENMVReferenceZebViewsContainer() = default;

HRESULT QorENMVReferenceZebViewsContainer::GetAllViews(QorListValQorBaseUnknown_var& oViews) {
  // Emptied ahead of the first check, so that a reference without presentation access does not
  // leave the caller with entries from an earlier call.
  oViews.RemoveAll();
  QorIVynPresentationAccess_var presentations(GetImpl());
  if (VYN_NULL(presentations, "NULL handler")) return E_UNEXPECTED;
  QorOmbLifeCycleRootsBag bag;  // keeps what the listing loads for the length of the call
  if (VYN_FAILED_HR(presentations->ListVynPresentations(oViews, bag), "")) return E_UNEXPECTED;
  return S_OK;
}
