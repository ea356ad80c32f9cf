#include "QorPLMProductNavigation.h"

#include "QorPLMComponent.h"
#include "QorPLMTypes.h"
#include "QorWithholdingComponent.h"

/// The navigation of a product reference.
class QorPLMProductNavReference : public QorIPLMNavReference {
  QOR_DECLARE_CLASS(QorPLMProductNavReference)
 public:
  HRESULT ListChildren(QorListPtrQorIPLMNavEntity& oChildren, const int& iFilterCount, const int* iFilters) override {
    oChildren.RemoveAll();
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    if (iFilterCount < 0 || (iFilterCount > 0 && !iFilters)) return E_INVALIDARG;
    std::vector<int> kinds;
    if (iFilterCount == 0) kinds = {QorPLMCoreType::Instance, QorPLMCoreType::RepInstance};
    for (int i = 0; i < iFilterCount; ++i) {
      if (iFilters[i] != QorPLMCoreType::Instance && iFilters[i] != QorPLMCoreType::RepInstance) return E_INVALIDARG;
      kinds.push_back(iFilters[i]);
    }
    for (int kind : kinds) {
      QorListValQorBaseUnknown_var children;
      c->ListChildren(kind, children);
      for (const QorBaseUnknown_var& child : children)
        if (QorIPLMNavEntity* entity = QorQueryInterface<QorIPLMNavEntity>(child)) oChildren.Append(entity);
    }
    return S_OK;
  }
  HRESULT ListNavInstances(QorListPtrQorIPLMNavInstance& oInstances) override {
    oInstances.RemoveAll();
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    QorListValQorBaseUnknown_var instances;
    c->ListInstances(instances);
    for (const QorBaseUnknown_var& instance : instances)
      if (QorIPLMNavInstance* navigation = QorQueryInterface<QorIPLMNavInstance>(instance))
        oInstances.Append(navigation);
    return S_OK;
  }
  HRESULT ListOccurrences(void*, QorListPtrQorIPLMNavEntity&) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(QorPLMProductNavReference, TypeOfClass_StatelessExtension, QorIPLMNavReference,
                    "PCCMemNMVReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMNavReference, QorPLMProductNavReference)
