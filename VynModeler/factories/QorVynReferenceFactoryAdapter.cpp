#include "factories/QorVynReferenceFactoryAdapter.h"

#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"

#include "QorIInstance.h"
#include "QorInstanciationContext.h"

QorVynReferenceFactoryAdapter::QorVynReferenceFactoryAdapter() = default;

QorVynReferenceFactoryAdapter::~QorVynReferenceFactoryAdapter() = default;

HRESULT QorVynReferenceFactoryAdapter::SetParamAttachingComponent(QorBaseUnknown* iComponent) {
  m_attachingComponent = QorIVynPresentationAccess_var(iComponent);
  if (VYN_NULL(m_attachingComponent, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynReferenceFactoryAdapter::InitializeSpecificProperties(QorBaseUnknown* iNewReference) {
  if (VYN_NULL(iNewReference, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynReferenceFactoryAdapter::ActivateAlternativeStreams(QorBaseUnknown* iNewReference) {
  if (VYN_NULL(iNewReference, "")) return E_UNEXPECTED;
  return S_OK;
}

QorBaseUnknown_var QorVynReferenceFactoryAdapter::BuildVynReference() {
  QorBaseUnknown_var reference = Build();
  if (VYN_NULL(reference, "NULL handler")) return nullptr;
  bool built = !VYN_FAILED_HR(InitializeSpecificProperties(reference), "") &&
               !VYN_FAILED_HR(ActivateAlternativeStreams(reference), "");
  if (built && m_attachingComponent) {
    built = !VYN_FAILED_HR(m_attachingComponent->AttachVynPresentation(reference->GetImpl()), "");
    // A failed attachment may have left its connection behind, set or still empty: detaching
    // removes the one set and cleans the empty one up, so the presented component lists nothing
    // of a reference that is taken out again.
    if (!built) (void)m_attachingComponent->DetachVynPresentation(reference->GetImpl());
  }
  if (!built) {
    // The platform made the reference: a failed build takes it out again.
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return reference;
}

bool QorVynReferenceFactoryAdapter::TakeContextProxy(const QorInstanciationContext* iContext,
                                                     bool iStopOnProxyFailure) {
  if (VYN_NULL(iContext, "")) return false;
  QorIInstance_var proxy(iContext->RetrieveProxy());
  if (VYN_NULL(proxy, "NULL handler")) return false;
  HRESULT hr = SetParamCreationProxy(proxy);
  if (iStopOnProxyFailure && VYN_FAILED_HR(hr, "")) return false;
  return true;
}
