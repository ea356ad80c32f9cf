/*
 * Reacts to two actions on a capture instance and reports them to the PLM event log. Both
 * operations start from the object the extension sits on and first obtain an event service for its
 * modeler, without which they stop with E_UNEXPECTED. Deletion also takes the instance out of the
 * groups that its father's manager finds, and logs only once that has succeeded. No state is kept
 * between calls.
 */
#include "viewsets/QorEVynPCCInformSEOnActionForCaptureInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "PLMIMacroModelerAccess.h"
#include "QorIPLMClientCoreInformSEOnAction.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorPLMCommonPrivateEventServices.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynGroupCapturePriv.h"

#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynPCCInformSEOnActionForCaptureInstance, TypeOfClass_StatelessExtension,
                    QorPLMClientCoreInformSEOnActionAdaptor, "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIPLMClientCoreInformSEOnAction, QorEVynPCCInformSEOnActionForCaptureInstance)

QorEVynPCCInformSEOnActionForCaptureInstance::QorEVynPCCInformSEOnActionForCaptureInstance() = default;
QorEVynPCCInformSEOnActionForCaptureInstance::~QorEVynPCCInformSEOnActionForCaptureInstance() = default;

namespace {

constexpr int kDeleteAction = 2;
constexpr int kEntityAction = 8;

// The event service of the modeler that owns the object; null (logged) when the object names none.
std::unique_ptr<QorPLMCommonPrivateEventServices> EventServiceOf(QorBaseUnknown* iObject) {
  PLMIMacroModelerAccess_var modeler(iObject);
  if (VYN_NULL(modeler, "NULL handler")) return nullptr;
  return std::make_unique<QorPLMCommonPrivateEventServices>(modeler->GetModelerName());
}

}  // namespace

// An unlisted kind is not an error: the deletion is still logged, with entity type 0.
int QorEVynPCCInformSEOnActionForCaptureInstance::EventEntityType(int iEntityKindCode) {
  switch (iEntityKindCode) {
    case 0:
      return 1;
    case 1:
      return 3;
    case 2:
      return 2;
    case 3:
      return 4;
    default:
      return 0;
  }
}

HRESULT QorEVynPCCInformSEOnActionForCaptureInstance::OnDeleteAction() {
  QorBaseUnknown_var instance(GetImpl());
  std::unique_ptr<QorPLMCommonPrivateEventServices> events = EventServiceOf(instance);
  if (!events) return E_UNEXPECTED;
  // Tested before the groups are touched, so that a missing entity interface fails with nothing
  // changed.
  QorIVynPLMEntity_var entity(instance);
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  const int entityType = EventEntityType(entity->GetCoreType());

  QorBaseUnknown_var father;
  // Without a PLM instance interface the father stays null, the manager test below fails, and the
  // deletion is logged with a null father.
  if (QorIVynPLMInstance_var plmInstance{instance}) father = plmInstance->GetFather();
  if (QorIVynGroupCaptureManager_var manager{father}) {
    QorListValQorBaseUnknown_var groups;
    if (VYN_FAILED_HR(manager->FindGroupCapture(instance, groups), "")) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& entry : groups) {
      QorIVynGroupCapturePriv_var group(entry);
      if (!group) continue;
      // The first failure ends the loop: if the second of three groups fails, the first has
      // already dropped the instance, the third is not tried and no event is logged.
      if (VYN_FAILED_HR(group->RemoveCaptureInstance(instance), "")) return E_UNEXPECTED;
    }
  }

  if (VYN_FAILED_HR(events->LogPLMEvent(father, instance, entityType, kDeleteAction, 1), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPCCInformSEOnActionForCaptureInstance::OnEntityAction() {
  QorBaseUnknown_var instance(GetImpl());
  std::unique_ptr<QorPLMCommonPrivateEventServices> events = EventServiceOf(instance);
  if (!events) return E_UNEXPECTED;
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(events->LogPLMEvent(instance, kEntityAction), "")) return E_UNEXPECTED;
  return S_OK;
}
