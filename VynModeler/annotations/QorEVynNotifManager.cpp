#include "annotations/QorEVynNotifManager.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynReleaseEntries.h"

#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepReference.h"
#include "QorModify.h"
#include "QorZebModifications.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynNotifManager, TypeOfClass_DataExtension, QorIVynNotifManager, "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynNotifManager, QorEVynNotifManager)

namespace {
std::unique_ptr<QorSysSimpleHashTable> NewTable() {
  return std::make_unique<QorSysSimpleHashTable>(0, &QorSimpleHashIt, &QorSimpleHashCompare);
}

}  // namespace

QorEVynNotifManager::QorEVynNotifManager() = default;
QorEVynNotifManager::~QorEVynNotifManager() = default;

void QorEVynNotifManager::Keep(QorSysSimpleHashTable& ioTable, std::vector<QorBaseUnknown_WR>& ioAlive,
                               QorBaseUnknown* iImpl) {
  for (int position = 0; position < ioTable.Size(); ++position) {
    if (ioTable.Get(position) != iImpl) continue;
    // Held already; a dead entry at the same address is a new component that took its place.
    if (ioAlive[static_cast<std::size_t>(position)].IsNull()) ioAlive[static_cast<std::size_t>(position)] = iImpl;
    return;
  }
  ioTable.Insert(iImpl);
  ioAlive.emplace_back(iImpl);
}

HRESULT QorEVynNotifManager::AddObjectToNotify(QorBaseUnknown* iObject) {
  if (!iObject) return E_FAIL;
  if (!m_pendingTable) return S_FALSE;
  Keep(*m_pendingTable, m_pendingAlive, iObject->GetImpl());
  return S_OK;
}

HRESULT QorEVynNotifManager::HoldingReferenceOf(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oReference) {
  oReference = nullptr;
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(iObject));
  if (!representation) return S_OK;
  QorListPtrQorIPLMNavRepInstance instances;
  HRESULT hr = representation->ListRepInstances(instances);
  if (VYN_FAILED_HR(hr, "")) {
    VynReleaseEntries(instances);
    return E_UNEXPECTED;
  }
  if (instances.Size() == 1 && instances[1]) {
    QorIPLMNavReference* holder = nullptr;
    hr = instances[1]->GetAggregatingReference(&holder);
    if (SUCCEEDED(hr) && holder) oReference = holder->GetImpl();
    if (holder) holder->Release();
    if (VYN_FAILED_HR(hr, "")) {
      VynReleaseEntries(instances);
      return E_UNEXPECTED;
    }
  }
  VynReleaseEntries(instances);
  return S_OK;
}

HRESULT QorEVynNotifManager::DispatchNotifications() {
  if (!m_pendingTable) return S_FALSE;
  if (m_pendingTable->Size() == 0) return S_OK;

  // Observers run inside the dispatches and may add objects or open another session: the walk goes
  // over the entries as they are now, and only these are taken out of the table afterwards.
  const std::vector<QorBaseUnknown_WR> pending = m_pendingAlive;
  const unsigned generation = m_generation;
  QorSysSimpleHashTable references(0, &QorSimpleHashIt, &QorSimpleHashCompare);
  std::vector<QorBaseUnknown_WR> referencesAlive;
  for (const QorBaseUnknown_WR& entry : pending) {
    QorBaseUnknown_var object = entry.Get();
    if (!object) continue;  // destroyed since it was added
    QorDbiUpdate update(object);
    QorZebVisuEventsToolbox::DispatchNotification(object, update);
    QorBaseUnknown_var reference;
    if (FAILED(HoldingReferenceOf(object, reference))) return E_UNEXPECTED;
    if (reference) Keep(references, referencesAlive, reference);
  }

  if (m_pendingTable && m_generation == generation) {
    for (std::size_t i = 0; i < pending.size() && !m_pendingAlive.empty(); ++i) {
      m_pendingTable->Remove(m_pendingTable->Get(0));
      m_pendingAlive.erase(m_pendingAlive.begin());
    }
  }
  for (const QorBaseUnknown_WR& entry : referencesAlive) {
    QorBaseUnknown_var reference = entry.Get();
    if (!reference) continue;
    QorModify modification(reference, IID_QorBaseUnknown, 1);
    QorZebVisuEventsToolbox::DispatchNotification(reference, modification);
  }
  return S_OK;
}

HRESULT QorEVynNotifManager::BeginNotifSession() {
  m_pendingTable = NewTable();
  m_pendingAlive.clear();
  ++m_generation;
  return S_OK;
}

HRESULT QorEVynNotifManager::EndNotifSession() {
  m_pendingTable.reset();
  m_pendingAlive.clear();
  ++m_generation;
  return S_OK;
}
