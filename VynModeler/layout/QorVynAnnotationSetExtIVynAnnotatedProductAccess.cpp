#include "layout/QorVynAnnotationSetExtIVynAnnotatedProductAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIAnnotatedComponent.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPLMEntity.h"
#include "QorPLMTypes.h"

QOR_IMPLEMENT_CLASS(QorVynAnnotationSetExtIVynAnnotatedProductAccess, TypeOfClass_StatelessExtension,
                    QorIVynAnnotatedProductAccess, "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynAnnotatedProductAccess, QorVynAnnotationSetExtIVynAnnotatedProductAccess)

QorVynAnnotationSetExtIVynAnnotatedProductAccess::QorVynAnnotationSetExtIVynAnnotatedProductAccess() = default;
QorVynAnnotationSetExtIVynAnnotatedProductAccess::~QorVynAnnotationSetExtIVynAnnotatedProductAccess() = default;

QorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotatedProductAccess::GetBaseReference() {
  QorIVynPLMEntity_var entity(GetImpl());
  if (VYN_NULL(entity, "NULL handler")) return QorBaseUnknown_var();
  return entity->GetPLMComponent();
}

QorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotatedProductAccess::GetAnnotatedProductConnection() {
  QorBaseUnknown_var connection;
  FindAnnotatedProductConnection(connection);
  return connection;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::FindAnnotatedProductConnection(
    QorBaseUnknown_var& oConnection) {
  oConnection = nullptr;
  QorBaseUnknown_var baseReference = GetBaseReference();
  if (!baseReference) return S_FALSE;
  QorListValQorBaseUnknown_var connections;
  HRESULT hr = QorVynCoreProtectedServices::ListPLMChildren(baseReference, QorPLMCoreType::Connection,
                                                            IID_QorIVynCoreAnnotatedProductCnt, connections);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (connections.Size() > 0) oConnection = connections[1];
  return oConnection ? S_OK : S_FALSE;
}

QorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotatedProductAccess::CreateAnnotatedProductConnection() {
  QorBaseUnknown_var baseReference = GetBaseReference();
  if (VYN_NULL(baseReference, "NULL handler")) return QorBaseUnknown_var();
  QorVynCoreAnnotatedProductCntFactory factory(baseReference);
  QorBaseUnknown_var connection = factory.BuildVynAnnotatedProductCnt();
  if (VYN_NULL(connection, "NULL handler")) return QorBaseUnknown_var();
  return connection;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::CleanupOnWrite(const QorBaseUnknown_var& iConnection) {
  QorIVynCoreAnnotatedProductCnt_var connection(iConnection);
  if (!connection) return S_FALSE;
  (void)VYN_FAILED_HR(connection->CleanUp(), "Internal error");
  return S_OK;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::SetAnnotatedProduct(const QorBaseUnknown_var& iProduct) {
  QorIAnnotatedComponent_var annotated(iProduct);
  if (VYN_NULL(annotated, "NULL handler")) return E_UNEXPECTED;
  // The current link, read once: when the links cannot be listed, nothing is changed (a second
  // link beside an unseen one would be made).
  QorBaseUnknown_var found;
  if (VYN_FAILED_HR(FindAnnotatedProductConnection(found), "")) return E_UNEXPECTED;
  QorIVynCoreAnnotatedProductCnt_var oldConnection(found);
  QorBaseUnknown_var current;
  if (oldConnection) {
    QorOmbLifeCycleRootsBag bag;
    current = oldConnection->GetProduct(bag);
  }
  if (current && current->IsEqual(iProduct)) return S_OK;
  // A link to a product that is not loaded gives no product but is still the set's link: it is
  // replaced like a readable one, or the new link would stand behind it unseen.
  const bool oldLinks = oldConnection && (current || oldConnection->IsSet());

  // The old link stays until the new one exists: a change that fails leaves the set annotating
  // the product it had.
  QorIVynCoreAnnotatedProductCnt_var connection(CreateAnnotatedProductConnection());
  if (VYN_NULL(connection, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(connection->SetProduct(QorBaseUnknown_var(annotated)), "")) {
    CleanupOnWrite(connection);  // the new connection links nothing: the clean-up takes it away
    return E_UNEXPECTED;
  }
  if (oldLinks) {
    if (VYN_FAILED_HR(oldConnection->RemoveProduct(), "")) {
      // The old link cannot go: take the new one back so that one product stays annotated.
      (void)VYN_FAILED_HR(connection->RemoveProduct(), "Internal error");
      CleanupOnWrite(connection);
      return E_UNEXPECTED;
    }
  }
  CleanupOnWrite(oldConnection);
  CleanupOnWrite(connection);
  return S_OK;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::GetAnnotatedProduct(QorBaseUnknown_var& oProduct,
                                                                              QorOmbLifeCycleRootsBag& ioBag) {
  QorIVynCoreAnnotatedProductCnt_var connection(GetAnnotatedProductConnection());
  if (!connection) return S_FALSE;
  oProduct = connection->GetProduct(ioBag);
  return oProduct ? S_OK : S_FALSE;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::RemoveAnnotatedProduct(const QorBaseUnknown_var& iProduct) {
  if (VYN_NULL(iProduct, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreAnnotatedProductCnt_var connection(GetAnnotatedProductConnection());
  if (!connection) return S_FALSE;
  QorBaseUnknown_var current;
  {
    QorOmbLifeCycleRootsBag bag;
    current = connection->GetProduct(bag);
  }
  if (!current) return S_FALSE;
  if (current->GetImpl() == iProduct->GetImpl()) {
    (void)VYN_FAILED_HR(connection->RemoveProduct(), "Internal error");
    CleanupOnWrite(connection);
  }
  return S_OK;
}

HRESULT QorVynAnnotationSetExtIVynAnnotatedProductAccess::LoadAnnotatedProduct(QorBaseUnknown_var& oProduct,
                                                                               QorOmbLifeCycleRootsBag& ioBag) {
  QorIVynCoreAnnotatedProductCnt_var connection(GetAnnotatedProductConnection());
  if (!connection) return S_FALSE;
  return connection->LoadProduct(oProduct, ioBag);
}
