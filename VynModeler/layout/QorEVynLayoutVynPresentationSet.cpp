#include "layout/QorEVynLayoutVynPresentationSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreConnections.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPresentedComponent.h"
#include "QorPLMTypes.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutVynPresentationSet, TypeOfClass_StatelessExtension, QorIVynPresentationSet,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIVynPresentationSet, QorEVynLayoutVynPresentationSet)

QorEVynLayoutVynPresentationSet::QorEVynLayoutVynPresentationSet() = default;
QorEVynLayoutVynPresentationSet::~QorEVynLayoutVynPresentationSet() = default;

QorBaseUnknown_var QorEVynLayoutVynPresentationSet::GetBaseReference() {
  QorIVynPLMEntity_var entity(GetImpl());
  if (VYN_NULL(entity, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var baseReference = entity->GetPLMComponent();
  if (VYN_NULL(baseReference, "NULL handler")) return QorBaseUnknown_var();
  return baseReference;
}

QorBaseUnknown_var QorEVynLayoutVynPresentationSet::CreateAnnotatedVynLayoutConnection() {
  QorBaseUnknown_var baseReference = GetBaseReference();
  if (VYN_NULL(baseReference, "NULL handler")) return QorBaseUnknown_var();
  QorVynCoreAnnotatedVynLayoutCntFactory factory(baseReference);
  QorBaseUnknown_var connection = factory.BuildVynAnnotatedVynLayoutCnt();
  if (VYN_NULL(connection, "NULL handler")) return QorBaseUnknown_var();
  return connection;
}

QorListValQorBaseUnknown_var QorEVynLayoutVynPresentationSet::GetAnnotatedVynLayoutConnections() {
  QorListValQorBaseUnknown_var connections;
  QorBaseUnknown_var baseReference = GetBaseReference();
  if (VYN_NULL(baseReference, "NULL handler")) return connections;
  HRESULT hr = QorVynCoreProtectedServices::ListPLMChildren(baseReference, QorPLMCoreType::Connection,
                                                            IID_QorIVynCoreAnnotatedVynLayoutCnt, connections);
  (void)VYN_FAILED_HR(hr, "");
  return connections;
}

HRESULT QorEVynLayoutVynPresentationSet::CleanupOnWrite(const QorBaseUnknown_var& iConnection) {
  QorIVynCoreAnnotatedVynLayoutCnt_var connection(iConnection);
  if (!connection) return S_FALSE;
  (void)VYN_FAILED_HR(connection->CleanUp(), "Internal error");
  return S_OK;
}

HRESULT QorEVynLayoutVynPresentationSet::AddPresentedComponent(const QorBaseUnknown_var& iComponent) {
  QorIVynPresentedComponent_var presentable(iComponent);
  if (VYN_NULL(presentable, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreAnnotatedVynLayoutCnt_var connection(CreateAnnotatedVynLayoutConnection());
  if (VYN_NULL(connection, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(connection->AttachPresentedComponent(iComponent), "")) return E_UNEXPECTED;
  CleanupOnWrite(connection);
  return S_OK;
}

HRESULT QorEVynLayoutVynPresentationSet::GetPresentedComponentList(QorListValQorBaseUnknown_var& ioComponents,
                                                                   QorOmbLifeCycleRootsBag& ioBag) {
  QorListValQorBaseUnknown_var connections = GetAnnotatedVynLayoutConnections();
  if (connections.Size() == 0) return S_FALSE;
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(element);
    if (!connection) return S_FALSE;
    QorBaseUnknown_var component = connection->GetPresentedComponent(ioBag);
    if (!component) return S_FALSE;
    ioComponents.Append(component);
  }
  return ioComponents.Size() > 0 ? S_OK : S_FALSE;
}

HRESULT QorEVynLayoutVynPresentationSet::LoadPresentedComponent(QorListValQorBaseUnknown_var& ioComponents,
                                                                QorOmbLifeCycleRootsBag& ioBag) {
  QorListValQorBaseUnknown_var connections = GetAnnotatedVynLayoutConnections();
  if (connections.Size() == 0) return S_FALSE;
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(element);
    if (!connection) return S_FALSE;
    QorBaseUnknown_var component;
    if (VYN_FAILED_HR(connection->LoadPresentedComponent(component, ioBag), "")) return E_UNEXPECTED;
    if (!component) return S_FALSE;
    ioComponents.Append(component);
  }
  return S_OK;
}

HRESULT QorEVynLayoutVynPresentationSet::RemovePresentedComponent(const QorBaseUnknown_var& iComponent) {
  if (VYN_NULL(iComponent, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var connections = GetAnnotatedVynLayoutConnections();
  if (connections.Size() == 0) return S_FALSE;
  QorOmbLifeCycleRootsBag bag;
  for (const QorBaseUnknown_var& element : connections) {
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(element);
    if (!connection) return S_FALSE;
    QorBaseUnknown_var presented = connection->GetPresentedComponent(bag);
    if (!presented) return S_FALSE;
    if (presented->GetImpl() != iComponent->GetImpl()) continue;
    (void)VYN_FAILED_HR(connection->DetachPresentedComponent(iComponent), "Internal error");
    CleanupOnWrite(connection);
  }
  return S_OK;
}
