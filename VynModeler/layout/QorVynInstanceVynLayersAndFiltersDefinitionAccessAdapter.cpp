/*
 * Forwards the request of an instance to the reference it instantiates, which does the real
 * lookup; each missing link on the way raises a check and stops it.
 */
#include "layout/QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIVynPLMInstance.h"

using InstanceAdapter = QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter;
InstanceAdapter::QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter() = default;
InstanceAdapter::~QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter() = default;

HRESULT InstanceAdapter::GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var reference = instance->GetReference();
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorIVynLayersAndFiltersDefinitionAccess_var access(reference);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  // The reference's result is returned unchanged, so its failures reach the caller as they are.
  return access->GetLayersAndFiltersDefinition(oDefinition);
}
