/*
 * Answers two questions about modeler objects by browsing what already exists, without changing
 * the model. One walks the inverse "VYNAttachedPresentation" relations of a component and collects
 * the component behind each connection found at the other end. The other compares the feature
 * container of a view's core view feature with that of a given feature. The two share no state and
 * can be called in any order.
 */
#include "integration/QorVynModelerProtectedServices.h"

#include "frame/QorVynCheck.h"

#include "PLMModelerCoreServices.h"
#include "QorIOmbRelation.h"
#include "QorIPLMClientCoreConnection.h"
#include "QorIPLMComponent.h"
#include "QorISpecObject.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "VynModelerDefinitions.h"

#include <memory>

HRESULT QorVynModelerProtectedServices::GetListOfAttachingComponents(const QorBaseUnknown_var& iComponent,
                                                                     QorListValQorBaseUnknown_var& ioList) {
  if (VYN_NULL(iComponent, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent* component = nullptr;
  // QueryInterface hands out a counted raw pointer, so it has to be released by hand; that happens
  // right after the snapshot is requested, before its result is tested, which covers both
  // outcomes.
  HRESULT hr = iComponent->QueryInterface(IID_QorIPLMComponent, reinterpret_cast<void**>(&component));
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (VYN_NULL(component, "")) return E_UNEXPECTED;
  QorOmbRelationsFilter filter(0, "VYNAttachedPresentation");
  // The unique_ptr owns the iterator and deletes it on every return below, including the early one
  // for an undeclared key.
  std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, &filter));
  component->Release();
  if (VYN_NULL(snapshot, "")) return E_UNEXPECTED;
  QorUnicodeString declared;
  if (!QorPLMClientCoreKeyRegistration::IsKeyDeclared(VynModelerDefinitions::VynModeler01Key, declared)) return S_OK;
  // Each relation from Next() is released once on every path through the body, so a new continue
  // needs its own Release. A relation that cannot be resolved is skipped and does not end the
  // browse.
  while (QorIOmbRelation* relation = snapshot->Next()) {
    QorBaseUnknown_var from;
    if (VYN_FAILED_HR(relation->GetOtherEnd(from), "")) {
      relation->Release();
      continue;
    }
    if (from) {
      QorIPLMClientCoreConnection* connection = nullptr;
      hr =
          PLMModelerCoreServices::GetBaseEntity(from, VynModelerDefinitions::VYNModelerName.str().c_str(),
                                                IID_QorIPLMClientCoreConnection, reinterpret_cast<void**>(&connection));
      // The pointer may have been filled even though the call failed, so it is tested and released
      // here too.
      if (VYN_FAILED_HR(hr, "")) {
        if (connection) connection->Release();
        relation->Release();
        continue;
      }
      if (connection) {
        QorBaseUnknown_var attaching;
        hr = connection->GetComponent(attaching);
        connection->Release();
        if (VYN_FAILED_HR(hr, "")) {
          relation->Release();
          continue;
        }
        // Entries already in the list stay, and no duplicates are filtered: two relations leading
        // to the same component add it twice.
        if (attaching) ioList.Append(attaching);
      }
    }
    relation->Release();
  }
  return S_OK;
}

// A null argument, a component that is no QorISpecObject or a view without a core view feature
// gives 0 after a logged check, so 0 can also mean that the question could not be answered.
int QorVynModelerProtectedServices::IsComponentInView(const QorIVynView_var& iView,
                                                      const QorBaseUnknown_var& iComponent) {
  if (VYN_NULL(iView, "NULL handler")) return 0;
  if (VYN_NULL(iComponent, "NULL handler")) return 0;
  QorISpecObject_var component(iComponent);
  if (VYN_NULL(component, "NULL handler")) return 0;
  QorIVynCoreViewFeatAccess_var access(iView);
  if (VYN_NULL(access, "NULL handler")) return 0;
  QorISpecObject_var feature(access->GetCoreViewFeature());
  if (VYN_NULL(feature, "NULL handler")) return 0;
  QorBaseUnknown_var container = feature->GetFeatContainer();
  if (VYN_NULL(container, "")) return 0;
  QorBaseUnknown_var componentContainer = component->GetFeatContainer();
  // A component without a container is an ordinary "not in the view", hence the plain test instead
  // of a check.
  return componentContainer && container->IsEqual(componentContainer) ? 1 : 0;
}
