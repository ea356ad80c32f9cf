/*
 * Finds a feature's container, deletes features and lists a container's members by type or
 * interface. Each method resolves its argument through QorFeatObject and rejects unsuitable
 * objects before it asks its failure switch, so bad arguments get the same answer whether or not a
 * switch is set.
 */
#include "QorZebModelerProtectedServices.h"

#include "QorZebProtectedServices.h"

#include "QorFeatObject.h"
#include "QorISpecObject.h"
#include "QorMetaClass.h"

HRESULT QorZebDeleteFeatureFromModel(QorBaseUnknown* iFeature);  // QorZebProtectedServices.cpp

QorIContainer_var QorZebModelerProtectedServices::RetrieveFeatContainer(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  // A container is not itself looked up in a container, so it gets an empty handle like a
  // non-feature.
  if (!feature || feature->IsContainer()) return QorIContainer_var();
  if (QorZebProtectedTestSwitches::RetrieveFeatContainer.ShouldFail()) return QorIContainer_var();
  QorISpecObject_var spec(iFeature);
  return spec ? QorIContainer_var(spec->GetFeatContainer()) : QorIContainer_var();
}

HRESULT QorZebModelerProtectedServices::DeleteFeature(QorBaseUnknown* iFeature) {
  if (!QorFeatObject::Of(iFeature)) return E_INVALIDARG;
  if (QorZebProtectedTestSwitches::DeleteFeature.ShouldFail()) return E_FAIL;
  return QorZebDeleteFeatureFromModel(iFeature);
}

HRESULT QorZebModelerProtectedServices::ListFeatContComponents(QorBaseUnknown* iContainer, const char* iInterfaceName,
                                                               QorListValQorBaseUnknown_var& oList) {
  QorFeatObject* container = QorFeatObject::Of(iContainer);
  if (!container || !container->IsContainer() || !iInterfaceName || !*iInterfaceName) return E_INVALIDARG;
  if (QorZebProtectedTestSwitches::ListFeatContComponents.ShouldFail()) return E_FAIL;
  QorMetaClass* named = QorOMMeta::Find(iInterfaceName);
  // A name without interface metadata can still match as a type below.
  const bool isInterface = named && named->IsInterface();
  // Matches are appended in member order and oList is not emptied first, so earlier entries stay.
  for (const QorBaseUnknown_var& member : container->Members()) {
    QorFeatObject* feature = QorFeatObject::Of(member);
    if (!feature) continue;
    bool matches = feature->LateType() == iInterfaceName || feature->IsAKindOf(iInterfaceName);
    if (!matches && isInterface) {
      void* answer = nullptr;
      if (SUCCEEDED(member->QueryInterface(named->GetClassId(), &answer)) && answer) {
        // Only the answer matters, so the reference from QueryInterface is given back at once.
        static_cast<QorBaseUnknown*>(answer)->Release();
        matches = true;
      }
    }
    if (matches) oList.Append(member);
  }
  return S_OK;
}
