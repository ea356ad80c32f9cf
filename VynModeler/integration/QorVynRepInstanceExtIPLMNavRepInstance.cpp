/*
 * Leads the PLM navigation from a representation instance to its two neighbours. The aggregating
 * reference comes from the helper in QorVynPLMNavigation, while the representation is found here
 * through QorIVynPLMInstance and then queried for its navigation interface.
 */
#include "integration/QorVynRepInstanceExtIPLMNavRepInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "integration/QorVynPLMNavigation.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynRepInstanceExtIPLMNavRepInstance, TypeOfClass_StatelessExtension, QorPLMNavRepInstanceAdapter,
                    "PCCMemVYNViewStreamInstance", "PCCMemVYNBackgroundViewRepInstance", "PCCMemRYXSheetStreamInstance",
                    "PCCMemVYN3DShapeInstance", "PCCMemVYNStreamInstance")
VYN_REGISTER_BOA(QorIPLMNavRepInstance, QorVynRepInstanceExtIPLMNavRepInstance)

QorVynRepInstanceExtIPLMNavRepInstance::QorVynRepInstanceExtIPLMNavRepInstance() = default;
QorVynRepInstanceExtIPLMNavRepInstance::~QorVynRepInstanceExtIPLMNavRepInstance() = default;

HRESULT QorVynRepInstanceExtIPLMNavRepInstance::GetAggregatingReference(QorIPLMNavReference** oFather) {
  return QorVynPLMNavigation::GetAggregatingReference(GetImpl(), oFather);
}

HRESULT QorVynRepInstanceExtIPLMNavRepInstance::GetRepReference(QorIPLMNavRepReference** oRepReference) {
  // Must precede the reset below, which writes through the pointer; from there on each failure
  // leaves the caller with null.
  if (VYN_NULL(oRepReference, "")) return E_UNEXPECTED;
  *oRepReference = nullptr;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var representation = instance->GetReference();
  if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
  // A raw pointer rather than a handle, because the reference gained by the query passes to the
  // caller on success.
  QorIPLMNavRepReference* navigation = QorQueryInterface<QorIPLMNavRepReference>(representation);
  if (VYN_FALSE(navigation, "")) return E_UNEXPECTED;
  *oRepReference = navigation;
  return S_OK;
}
