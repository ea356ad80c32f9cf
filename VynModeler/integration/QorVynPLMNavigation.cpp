/*
 * Finds the navigation reference that aggregates a PLM instance, by asking the instance for its
 * father and querying the father's interface.
 */
#include "integration/QorVynPLMNavigation.h"

#include "frame/QorVynCheck.h"

#include "QorIVynPLMInstance.h"

HRESULT QorVynPLMNavigation::GetAggregatingReference(QorBaseUnknown* iInstance, QorIPLMNavReference** oFather) {
  if (VYN_NULL(oFather, "")) return E_UNEXPECTED;
  *oFather = nullptr;
  QorIVynPLMInstance_var instance(iInstance);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var father = instance->GetFather();
  if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* navigation = QorQueryInterface<QorIPLMNavReference>(father);
  // The query's reference is not released here: it passes to the caller through oFather, while the
  // father handle gives up only its own.
  if (VYN_FALSE(navigation, "")) return E_UNEXPECTED;
  *oFather = navigation;
  return S_OK;
}
