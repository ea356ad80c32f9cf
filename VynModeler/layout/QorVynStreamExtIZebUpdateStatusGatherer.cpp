/*
 * Gathers the atoms of a view stream or background representation, runs their updates and records
 * the result as the representation-reference status. SetNotifManager has to come before
 * ApplyStatus if the atoms are to receive that manager. SetStatus records 0 and ApplyStatus
 * records 1, while GetStatus asks the atoms and the master data instead of reading that record.
 */
#include "layout/QorVynStreamExtIZebUpdateStatusGatherer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynNotifManager.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorPLMClientCoreRepRefServices.h"

QOR_IMPLEMENT_CLASS(QorVynStreamExtIZebUpdateStatusGatherer, TypeOfClass_DataExtension, QorIZebUpdateStatusGatherer,
                    "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIZebUpdateStatusGatherer, QorVynStreamExtIZebUpdateStatusGatherer)

QorVynStreamExtIZebUpdateStatusGatherer::QorVynStreamExtIZebUpdateStatusGatherer() = default;
QorVynStreamExtIZebUpdateStatusGatherer::~QorVynStreamExtIZebUpdateStatusGatherer() = default;

HRESULT QorVynStreamExtIZebUpdateStatusGatherer::AddStatusAtom(QorBaseUnknown* iAtom) {
  QorIZebUpdateStatusAtom_var atom(iAtom);
  if (!atom) return S_FALSE;
  // The implementation object is stored, so the same atom passed through another interface counts
  // as a duplicate, and RemoveStatusAtom finds it in the same way.
  m_atoms.Add(atom->GetImpl());
  return S_OK;
}

HRESULT QorVynStreamExtIZebUpdateStatusGatherer::RemoveStatusAtom(QorBaseUnknown* iAtom) {
  QorIZebUpdateStatusAtom_var atom(iAtom);
  if (VYN_NULL(atom, "")) return E_INVALIDARG;
  return m_atoms.Remove(atom->GetImpl());
}

HRESULT QorVynStreamExtIZebUpdateStatusGatherer::ApplyStatus(unsigned char iFlag) {
  for (const QorBaseUnknown_var& element : m_atoms.List()) {
    QorIZebUpdateStatusAtom_var atom(element);
    if (!atom) continue;
    QorBaseUnknown_var manager = m_notifManager.Get();
    atom->SetNotifManager(manager.Get());
    atom->ApplyUpdate(iFlag);
  }
  // Set after the loop, so this call does not record 1 while atoms are still updating.
  QorPLMClientCoreRepRefServices::SetRepRefStatus(GetImpl(), 1);
  return S_OK;
}

bool QorVynStreamExtIZebUpdateStatusGatherer::GetStatus(unsigned char iFlag) {
  return m_atoms.NeedsUpdate(GetImpl(), iFlag);
}

HRESULT QorVynStreamExtIZebUpdateStatusGatherer::SetStatus() {
  QorPLMClientCoreRepRefServices::SetRepRefStatus(GetImpl(), 0);
  return S_OK;
}

HRESULT QorVynStreamExtIZebUpdateStatusGatherer::SetNotifManager(QorBaseUnknown* iManager) {
  // An object without this interface leaves the earlier manager in place.
  if (QorIVynNotifManager_var manager{iManager}) m_notifManager = manager->GetImpl();
  return S_OK;
}
