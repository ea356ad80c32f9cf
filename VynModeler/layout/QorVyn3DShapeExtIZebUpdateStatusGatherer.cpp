/*
 * Collects the objects whose update makes up a 3D shape's status, and updates or questions them
 * together. Applying, reading and setting the status pass through FirstUse, which looks for the
 * root feature one time, so no separate start-up call is needed; adding and removing atoms do not
 * trigger it. The atoms stay in the extension, while the outcome is written on the shape as its
 * representation-reference status.
 */
#include "layout/QorVyn3DShapeExtIZebUpdateStatusGatherer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPrtContainer.h"
#include "QorISpecObject.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynNotifManager.h"
#include "QorIZebComponentActivation.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorPLMClientCoreRepRefServices.h"

QOR_IMPLEMENT_CLASS(QorVyn3DShapeExtIZebUpdateStatusGatherer, TypeOfClass_DataExtension, QorIZebUpdateStatusGatherer,
                    "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIZebUpdateStatusGatherer, QorVyn3DShapeExtIZebUpdateStatusGatherer)

QorVyn3DShapeExtIZebUpdateStatusGatherer::QorVyn3DShapeExtIZebUpdateStatusGatherer() = default;
QorVyn3DShapeExtIZebUpdateStatusGatherer::~QorVyn3DShapeExtIZebUpdateStatusGatherer() = default;

void QorVyn3DShapeExtIZebUpdateStatusGatherer::FirstUse() {
  if (m_initialised) return;
  // Set first: whatever the root does when it is activated, this runs once.
  m_initialised = true;
  // The flag is already set, so a shape that has no container or root at this moment is not looked
  // at again; a later root has to come in through AddStatusAtom.
  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (!access) return;
  QorIPrtContainer_var container(access->GetFeatContainer());
  if (!container) return;
  QorISpecObject_var root(container->GetRootFeature());
  if (!root) return;
  if (QorIZebComponentActivation_var activation{root}) {
    activation->ActivateComponent();
    return;
  }
  // A root that is no atom is refused there with a check, and the list stays as it was.
  AddStatusAtom(root);
}

HRESULT QorVyn3DShapeExtIZebUpdateStatusGatherer::AddStatusAtom(QorBaseUnknown* iAtom) {
  QorIZebUpdateStatusAtom_var atom(iAtom);
  if (VYN_NULL(atom, "")) return E_INVALIDARG;
  // The implementation is stored, not the interface handle, so RemoveStatusAtom, which also passes
  // GetImpl(), looks for the same object whichever interface its caller holds.
  m_atoms.Add(atom->GetImpl());
  return S_OK;
}

HRESULT QorVyn3DShapeExtIZebUpdateStatusGatherer::RemoveStatusAtom(QorBaseUnknown* iAtom) {
  QorIZebUpdateStatusAtom_var atom(iAtom);
  if (VYN_NULL(atom, "")) return E_INVALIDARG;
  return m_atoms.Remove(atom->GetImpl());
}

HRESULT QorVyn3DShapeExtIZebUpdateStatusGatherer::ApplyStatus(unsigned char iFlag) {
  FirstUse();
  for (const QorBaseUnknown_var& element : m_atoms.List())
    if (QorIZebUpdateStatusAtom_var atom{element}) atom->ApplyUpdate(iFlag);
  QorPLMClientCoreRepRefServices::SetRepRefStatus(GetImpl(), 1);
  return S_OK;
}

bool QorVyn3DShapeExtIZebUpdateStatusGatherer::GetStatus(unsigned char iFlag) {
  FirstUse();
  return m_atoms.NeedsUpdate(GetImpl(), iFlag);
}

HRESULT QorVyn3DShapeExtIZebUpdateStatusGatherer::SetStatus() {
  FirstUse();
  QorPLMClientCoreRepRefServices::SetRepRefStatus(GetImpl(), 0);
  return S_OK;
}

HRESULT QorVyn3DShapeExtIZebUpdateStatusGatherer::SetNotifManager(QorBaseUnknown* iManager) {
  // An object that is no notification manager, or null, leaves the earlier manager in place.
  if (QorIVynNotifManager_var manager{iManager}) m_notifManager = manager->GetImpl();
  return S_OK;
}
