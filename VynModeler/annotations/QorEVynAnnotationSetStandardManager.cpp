#include "annotations/QorEVynAnnotationSetStandardManager.h"

#include "QorIPLMClientCoreReference.h"
#include "QorIPLMClientCoreTransaction.h"
#include "QorIVynPLMEntity.h"
#include "QorOMQuery.h"
#include "QorVynCorePLMComponentsCleaner.h"
#include "annotations/QorVynAnnotationSetRepresentation.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetStandardManager, TypeOfClass_StatelessExtension, QorIVynStandardManager,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynStandardManager, QorEVynAnnotationSetStandardManager)

namespace {

// The specialised entity of an object: null after "BOOL IS FALSE" when the query fails, after
// "ON POINTER " (empty text) when it gives nothing.
QorIPLMClientCoreSpecializedEntity_var SpecializedEntity(QorBaseUnknown* object) {
  auto [entity, hr] = QorQueryHandle<QorIPLMClientCoreSpecializedEntity>(object);
  if (VYN_FAILED_HR(hr, "")) return nullptr;
  if (VYN_NULL(entity, "")) return nullptr;
  return entity;
}

// A new instance of the standard representation under the annotation set's aggregating reference;
// null (after the checks) when it cannot be made.
QorBaseUnknown_var InstantiateUnder(QorBaseUnknown* annotationSet, QorBaseUnknown* standardRep) {
  QorIPLMClientCoreSpecializedEntity_var entity = SpecializedEntity(standardRep);
  if (!entity) return nullptr;
  QorIVynPLMEntity_var plmEntity(annotationSet);
  if (VYN_NULL(plmEntity, "NULL handler")) return nullptr;
  QorBaseUnknown_var aggregating = plmEntity->GetPLMComponent();
  if (VYN_NULL(aggregating, "NULL handler")) return nullptr;
  auto [reference, hr] = QorQueryHandle<QorIPLMClientCoreReference>(aggregating);
  if (VYN_FAILED_HR(hr, "")) return nullptr;
  if (VYN_NULL(reference, "")) return nullptr;
  QorBaseUnknown_var instance;
  if (VYN_FAILED_HR(reference->InstantiateRepresentation(entity, instance), "")) return nullptr;
  if (VYN_NULL(instance, "")) return nullptr;
  return instance;
}

}  // namespace

HRESULT QorEVynAnnotationSetStandardManager::SetVynStandardRep(QorBaseUnknown* iStandardRep, bool) {
  QorBaseUnknown_var standardRep(iStandardRep);
  if (VYN_NULL(standardRep, "NULL handler")) return E_UNEXPECTED;
  QorVynAnnotationSetRepresentations representations;
  if (FAILED(representations.List(this))) return E_UNEXPECTED;
  if (representations.Size() != 1) return E_FAIL;
  QorIPLMNavRepInstance_var oldInstance;
  QorIPLMNavRepReference_var oldReference;
  if (FAILED(representations.Single(oldInstance, oldReference))) return E_UNEXPECTED;
  if (oldReference->IsEqual(standardRep)) return S_FALSE;

  // The cleaner holds what this call makes, never the annotation set: when the call fails, only the
  // new representation instance goes, and the annotation set keeps its representation.
  QorVynCorePLMComponentsCleaner cleaner;
  QorBaseUnknown_var newInstance = InstantiateUnder(this, standardRep);
  if (VYN_NULL(newInstance, "NULL handler")) return E_UNEXPECTED;
  cleaner.Register(newInstance);

  QorIPLMClientCoreSpecializedEntity_var oldEntity = SpecializedEntity(oldInstance);
  if (!oldEntity) return E_UNEXPECTED;
  QorIPLMClientCoreTransaction_var transaction;
  HRESULT hr = QorPLMClientCore::GetCurrent(transaction);
  if (SUCCEEDED(hr) && transaction) {
    QorListPtrQorIPLMClientCoreSpecializedEntity deleted;
    deleted.Append(oldEntity.Get());
    hr = transaction->DeleteEntities(deleted);
  } else if (SUCCEEDED(hr)) {
    hr = E_FAIL;
  }
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  cleaner.Deactivate();
  return S_OK;
}
