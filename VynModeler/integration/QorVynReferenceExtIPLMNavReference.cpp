/*
 * Answers the PLM navigation's questions about a modeler reference by translating them to
 * QorIVynPLMReference. Listing children or instances follows one path: get that interface from
 * GetImpl(), let it fill a list of plain handles, then query each handle for the navigation
 * interface and append the resulting pointer. Entries that are null or lack the interface are
 * skipped, so S_OK can come with fewer entries than the reference listed.
 */
#include "integration/QorVynReferenceExtIPLMNavReference.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMReference.h"
#include "QorPLMTypes.h"

QOR_IMPLEMENT_CLASS(QorVynReferenceExtIPLMNavReference, TypeOfClass_StatelessExtension, QorPLMNavReferenceAdapter,
                    "PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemVYNView", "PCCMemSequenceDiagram",
                    "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemMBDView", "PCCMemRYXSheet",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemRYXResultView", "PCCMemVYNAnnotationSet",
                    "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(QorIPLMNavReference, QorVynReferenceExtIPLMNavReference)

QorVynReferenceExtIPLMNavReference::QorVynReferenceExtIPLMNavReference() = default;
QorVynReferenceExtIPLMNavReference::~QorVynReferenceExtIPLMNavReference() = default;

HRESULT QorVynReferenceExtIPLMNavReference::ListChildren(QorListPtrQorIPLMNavEntity& oChildren, const int& iFilterCount,
                                                         const int* iFilters) {
  if (VYN_FALSE(iFilterCount >= 0, "")) return E_UNEXPECTED;
  // With a count of 0 both kinds start wanted and the loop below never runs; otherwise both start
  // false and the filters switch them on.
  bool instances = iFilterCount == 0;
  bool representationInstances = iFilterCount == 0;
  if (iFilterCount > 0 && VYN_NULL(iFilters, "")) return E_INVALIDARG;
  for (int i = 0; i < iFilterCount; ++i) {
    bool* wanted = nullptr;
    if (iFilters[i] == QorPLMCoreType::Instance)
      wanted = &instances;
    else if (iFilters[i] == QorPLMCoreType::RepInstance)
      wanted = &representationInstances;
    else
      return E_INVALIDARG;
    if (*wanted) VYN_FAILED_BOOL("Duplicated filter");
    *wanted = true;
  }
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var children;
  // The flags fix the order, not the filter array: filters {3, 1} still list instances before
  // representation instances. Both calls fill the same list, so the second must add to what the
  // first left there.
  if (instances && VYN_FAILED_HR(reference->ListChildren(QorPLMCoreType::Instance, children), "")) return E_UNEXPECTED;
  if (representationInstances && VYN_FAILED_HR(reference->ListChildren(QorPLMCoreType::RepInstance, children), ""))
    return E_UNEXPECTED;
  oChildren.RemoveAll();
  for (const QorBaseUnknown_var& child : children) {
    if (VYN_NULL(child, "NULL handler")) continue;
    // The reference gained by the query goes into the list with the pointer, so it must not be
    // released here.
    if (QorIPLMNavEntity* entity = QorQueryInterface<QorIPLMNavEntity>(child)) oChildren.Append(entity);
  }
  return S_OK;
}

HRESULT QorVynReferenceExtIPLMNavReference::ListNavInstances(QorListPtrQorIPLMNavInstance& oInstances) {
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return E_UNEXPECTED;
  // Emptied after the last failing return, so an error leaves the caller's list as it was.
  oInstances.RemoveAll();
  for (const QorBaseUnknown_var& element : instances) {
    if (VYN_NULL(element, "NULL handler")) continue;
    QorIPLMNavInstance* navigation = QorQueryInterface<QorIPLMNavInstance>(element);
    if (VYN_FALSE(navigation, "")) continue;
    oInstances.Append(navigation);
  }
  return S_OK;
}

HRESULT QorVynReferenceExtIPLMNavReference::ListOccurrences(void* iContext, QorListPtrQorIPLMNavEntity& oOccurrences) {
  // The context is tested for null but never read; when it is null the list keeps its content.
  if (VYN_NULL(iContext, "")) return E_INVALIDARG;
  oOccurrences.RemoveAll();
  return S_OK;
}
