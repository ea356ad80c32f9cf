#include "layout/QorVynReorderPersistentAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynReleaseEntries.h"

QorVynReorderPersistentAdapter::QorVynReorderPersistentAdapter() = default;
QorVynReorderPersistentAdapter::~QorVynReorderPersistentAdapter() = default;

QorIPLMClientCoreReference_var QorVynReorderPersistentAdapter::AggregatingReference() {
  QorBaseUnknown_var entity;
  if (VYN_FAILED_HR(GetAggregatingEntity(entity), "")) return QorIPLMClientCoreReference_var();
  if (VYN_NULL(entity, "NULL handler")) return QorIPLMClientCoreReference_var();
  QorIPLMClientCoreReference_var reference(entity);
  if (VYN_NULL(reference, "")) return QorIPLMClientCoreReference_var();
  return reference;
}

HRESULT QorVynReorderPersistentAdapter::GetChildrenOrder(int iMode, QorListPtrQorIPLMComponent& oChildren) {
  QorIPLMClientCoreReference_var reference = AggregatingReference();
  if (!reference) return E_UNEXPECTED;
  if (VYN_FALSE(oChildren.Size() == 0, "")) return E_UNEXPECTED;
  int coreType = 0;
  if (iMode == 0) {
    coreType = 1;
  } else if (iMode == 1) {
    coreType = 3;
  } else {
    return S_OK;
  }

  QorListPtrQorIPLMClientCoreSpecializedEntity listed;
  // The reference's child listing, with the values 1, the core type and 1.
  if (FAILED(reference->ListChildren(listed, 1, coreType, 1))) {
    VYN_FAILED("ListChildren FAILED");
    VynReleaseEntries(listed);
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  bool failed = false;
  for (QorIPLMClientCoreSpecializedEntity* child : listed) {
    QorIPLMComponent* component = child ? QorQueryInterface<QorIPLMComponent>(child) : nullptr;
    if (!component) {
      failed = true;
      break;
    }
    oChildren.Append(component);  // the caller's reference
  }
  VynReleaseEntries(listed);
  if (failed) {
    VynReleaseEntries(oChildren);
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorVynReorderPersistentAdapter::SetChildrenOrder(QorListPtrQorIPLMComponent& iChildren,
                                                         QorListPtrQorIPLMComponent& iNewOrder) {
  if (iChildren.Size() == 0 || iNewOrder.Size() == 0) return S_OK;
  QorIPLMClientCoreReference_var reference = AggregatingReference();
  if (!reference) return E_UNEXPECTED;

  int status = 4;
  QorIPLMComponent* first = iChildren[1];
  if (VYN_NULL(first, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(GetReorderStatus(first, status), "")) return E_UNEXPECTED;

  QorListPtrQorIPLMClientCoreSpecializedEntity children;
  QorListPtrQorIPLMClientCoreSpecializedEntity newOrder;
  if (VYN_FAILED_HR(ConvertList(iChildren, status, children), "")) return E_UNEXPECTED;
  if (FAILED(ConvertList(iNewOrder, status, newOrder))) {
    // The first list was converted already: its entries are released on this road too.
    VynReleaseEntries(children);
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  // The reference's reorder, with the two converted lists and the value 1.
  const HRESULT hr = reference->ReorderChildren(children, newOrder, 1);
  // Released whatever the reorder answered, so that a refused reorder leaks nothing.
  VynReleaseEntries(children);
  VynReleaseEntries(newOrder);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynReorderPersistentAdapter::GetReorderStatus(QorIPLMComponent* iChild, int& oStatus) {
  if (VYN_NULL(iChild, "")) return E_UNEXPECTED;
  oStatus = 0;
  return S_OK;
}

HRESULT QorVynReorderPersistentAdapter::ConvertList(const QorListPtrQorIPLMComponent& iSource, int iStatus,
                                                    QorListPtrQorIPLMClientCoreSpecializedEntity& ioTarget) {
  if (VYN_FALSE(iSource.Size() > 0, "")) return E_UNEXPECTED;
  if (VYN_FALSE(ioTarget.Size() == 0, "")) return E_UNEXPECTED;
  bool failed = false;
  for (QorIPLMComponent* element : iSource) {
    if (VYN_NULL(element, "") || iStatus != 0) {
      failed = true;
      break;
    }
    auto* entity = QorQueryInterface<QorIPLMClientCoreSpecializedEntity>(element);
    if (!entity) {
      failed = true;
      break;
    }
    ioTarget.Append(entity);  // released by whoever empties the target
  }
  if (failed) {
    VynReleaseEntries(ioTarget);
    return E_FAIL;
  }
  return S_OK;
}
