/*
 * Ties presentations to a reference object through connection objects below it, and lists, cleans
 * up or removes those connections. The connection operations start from GetPresentedReference:
 * attaching makes a connection and points it at the presentation, while listing and detaching walk
 * the existing connections and ask each for its presentation. Attaching ends with CleanupOnWrite,
 * as does detaching when there are connections, and a failed cleanup does not change their result.
 */
#include "views/QorVynPresentationAccessAdapter.h"

#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPLMEntity.h"
#include "QorOMQuery.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMTypes.h"
#include "frame/QorVynCheck.h"

QorVynPresentationAccessAdapter::QorVynPresentationAccessAdapter() = default;

QorVynPresentationAccessAdapter::~QorVynPresentationAccessAdapter() = default;

// Works in two steps: the registration gives the text declared for iKey, then the entity is
// searched by that text. An entity without the interface, an undeclared key and a failed search
// all give null without a check.
QorBaseUnknown_var QorVynPresentationAccessAdapter::FindPresentedReference(QorBaseUnknown* iEntity, const char* iKey) {
  QorIPLMClientCoreSpecializedEntity_var entity(iEntity);
  if (!entity) return nullptr;
  QorUnicodeString declaredText;
  if (!QorPLMClientCoreKeyRegistration::IsKeyDeclared(iKey, declaredText)) return nullptr;
  QorBaseUnknown* found = nullptr;
  HRESULT hr = entity->LookupByKeyText(declaredText, found);
  QorBaseUnknown_var held(found);
  // The handle has taken its own reference, so the one received from the lookup is given back.
  // This comes before the test of hr, so that an object returned along with a failure is released
  // too.
  if (found) found->Release();
  if (FAILED(hr) || !held) return nullptr;
  return QorQueryHandle<QorBaseUnknown>(held).handle;
}

HRESULT QorVynPresentationAccessAdapter::ListPresentationConnections(QorListValQorBaseUnknown_var& oConnections) {
  QorBaseUnknown_var reference = GetPresentedReference();
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  HRESULT hr = QorVynCoreProtectedServices::ListPLMChildren(reference, QorPLMCoreType::Connection,
                                                            IID_QorIVynCorePresentationCnt, oConnections);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  return S_OK;
}

QorBaseUnknown_var QorVynPresentationAccessAdapter::CreatePresentationConnection() {
  QorBaseUnknown_var reference = GetPresentedReference();
  if (VYN_NULL(reference, "NULL handler")) return nullptr;
  QorVynCorePresentationCntFactory factory(reference);
  QorBaseUnknown_var connection = factory.BuildVynPresentationCnt();
  if (VYN_NULL(connection, "NULL handler")) return nullptr;
  return connection;
}

HRESULT QorVynPresentationAccessAdapter::CleanupOnWrite() {
  QorListValQorBaseUnknown_var connections;
  if (VYN_FAILED_HR(ListPresentationConnections(connections), "")) return E_UNEXPECTED;
  // A connection that does not answer or cannot be cleaned up is reported and passed over; the
  // others are still handled and the result stays S_OK.
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCorePresentationCnt_var connection(element);
    if (VYN_NULL(connection, "NULL handler")) continue;
    if (VYN_FAILED_HR(connection->CleanUp(), "Internal error")) continue;
  }
  return S_OK;
}

HRESULT QorVynPresentationAccessAdapter::AttachVynPresentation(QorBaseUnknown* iPresentation) {
  // Tested before the connection is made, so that an unsuitable presentation does not leave a new
  // connection behind. The handle serves only for this test.
  QorIVynPLMEntity_var entity(iPresentation);
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  QorIVynCorePresentationCnt_var connection(CreatePresentationConnection());
  if (VYN_NULL(connection, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(connection->SetPresentation(iPresentation), "")) return E_UNEXPECTED;
  (void)VYN_FAILED_HR(CleanupOnWrite(), "Internal error");  // logged; the result stands
  return S_OK;
}

// Appends to the caller's list without clearing it, so entries already there stay in front.
HRESULT QorVynPresentationAccessAdapter::ListVynPresentations(QorListValQorBaseUnknown_var& ioPresentations,
                                                              QorOmbLifeCycleRootsBag& ioBag) {
  QorListValQorBaseUnknown_var connections;
  if (VYN_FAILED_HR(ListPresentationConnections(connections), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCorePresentationCnt_var connection(element);
    if (VYN_NULL(connection, "NULL handler")) continue;
    QorBaseUnknown_var presentation;
    // The result is not tested: the handle starts null at each turn and tells by itself whether
    // there is a presentation to append.
    connection->GetPresentation(presentation, ioBag);
    if (presentation) ioPresentations.Append(presentation);
  }
  return S_OK;
}

HRESULT QorVynPresentationAccessAdapter::DetachVynPresentation(QorBaseUnknown* iPresentation) {
  if (VYN_NULL(iPresentation, "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var connections;
  if (VYN_FAILED_HR(ListPresentationConnections(connections), "")) return E_UNEXPECTED;
  // Having nothing to detach is a success, and the cleanup is skipped as well.
  if (connections.Size() == 0) return S_OK;
  // Implementation objects are compared, because two interface pointers on the same object can
  // differ.
  QorBaseUnknown* detached = iPresentation->GetImpl();
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCorePresentationCnt_var connection(element);
    if (VYN_NULL(connection, "NULL handler")) continue;
    // A new bag at each turn, so that nothing gathered for one connection is carried over to the
    // next.
    QorOmbLifeCycleRootsBag bag;
    QorBaseUnknown_var presentation;
    connection->GetPresentation(presentation, bag);
    // The loop goes on after a match, so several connections to the same presentation are each
    // removed. When none matches, the result is still S_OK.
    if (presentation && presentation->GetImpl() == detached)
      if (VYN_FAILED_HR(connection->Remove(), "Internal error")) continue;
  }
  (void)VYN_FAILED_HR(CleanupOnWrite(), "Internal error");  // logged; the result stands
  return S_OK;
}
