/*
 * Answers, for a view-like instance, which objects own its Tolvar and whether a descriptor may
 * serve as a link to it. The owning feature is reached from the instance through its view and
 * remembered weakly, while the component roles all go to the instance itself. IsOwnerVODValid is a
 * chain of refusals that ends by comparing two PLM identifiers, one from the descriptor's object
 * and one from the 3D position.
 */
#include "views/QorEVynViewInstanceTolvarOwner.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMNavReference.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynViewInstance.h"
#include "QorOMQuery.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynViewInstanceTolvarOwner, TypeOfClass_DataExtension, QorZebTolvarOwnerPrivAdapter,
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance",
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIZebTolvarOwnerPriv, QorEVynViewInstanceTolvarOwner)

QorEVynViewInstanceTolvarOwner::QorEVynViewInstanceTolvarOwner() = default;
QorEVynViewInstanceTolvarOwner::~QorEVynViewInstanceTolvarOwner() = default;

QorBaseUnknown_var QorEVynViewInstanceTolvarOwner::GetTolvarOwnerFeature() {
  // A feature that has been deleted reads back as null here, so the lookup below runs again
  // instead of returning a dead object.
  if (QorBaseUnknown_var cached = m_ownerFeature.Get()) return cached;
  QorIVynViewInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(instance->GetView());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  // The implementation object is remembered, not the interface handle, and weakly, so this cache
  // does not keep the feature alive.
  m_ownerFeature = feature->GetImpl();
  return feature;
}

bool QorEVynViewInstanceTolvarOwner::IsOwnerVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  // The adapter's own test comes first; its refusal, a null descriptor and a failed CheckValidity
  // all return false without a reported check.
  if (!IsWoSVODValid(iDescriptor)) return false;
  PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptor);
  if (!descriptor) return false;
  if (FAILED(descriptor->CheckValidity())) return false;
  QorBaseUnknown_var plmObject;
  if (VYN_FAILED_HR(descriptor->GetPLMObject(plmObject), "")) return false;
  if (VYN_NULL(plmObject, "")) return false;
  // The object's base identity.
  QorBaseUnknown_var object = QorQueryHandle<QorBaseUnknown>(plmObject).handle;
  if (VYN_NULL(object, "NULL handler")) return false;
  if (!QorIPLMNavReference_var(object)) return false;  // not a reference: refused without a check
  QorIAdpPLMIdentificator_var objectId = QorZebPLMComponentsToolbox::GetAdpId(object);
  if (VYN_NULL(objectId, "NULL handler")) return false;
  QorIVynView3DPosition_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return false;
  // The other side of the comparison comes from this instance, not from the descriptor.
  QorIAdpPLMIdentificator_var referenceId;
  if (VYN_FAILED_HR(position->GetPositionReferenceId(referenceId), "")) return false;
  if (VYN_NULL(referenceId, "NULL handler")) return false;
  // Only the comparison's result code counts, not what it tells of the two identifiers.
  unsigned char same = 1;
  if (VYN_FAILED_HR(referenceId->CompareIdentifier(objectId, same), "")) return false;
  return true;
}

// The four component roles share one answer, the instance, whereas GetTolvarOwnerFeature returns a
// feature of the view that is instantiated.
QorBaseUnknown_var QorEVynViewInstanceTolvarOwner::GetTolvarOwnerComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorEVynViewInstanceTolvarOwner::GetTolvarDisplayComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorEVynViewInstanceTolvarOwner::GetTolvarContextComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorEVynViewInstanceTolvarOwner::GetTolvarLinkComponent() { return QorBaseUnknown_var(GetImpl()); }
const char* QorEVynViewInstanceTolvarOwner::GetExternalTolvarName() { return "TolvarExternalWOS"; }
const char* QorEVynViewInstanceTolvarOwner::GetTolvarName() { return "Tolvar"; }
