/*
 * Replaces the content of an existing LocationPlanView with that of a VYNView. The single entry
 * point resolves both arguments to PLM components and checks their type names through the two
 * helpers in the unnamed namespace. It then clones the source's core view feature into the
 * target's feature container, deletes the target's old feature and carries the 3D matrix over. The
 * order counts: clone, delete, drop the old handle, activate the container, and only then ask the
 * view for its feature again.
 */
#include "integration/QorVynLocationPlanViewMigrationToolbox.h"

#include "frame/QorVynCheck.h"

#include "QorCoreAuthoringServices.h"
#include "QorIAdpPLMType.h"
#include "QorIPLMComponent.h"
#include "QorISpecObject.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorMathTransformation.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebProtectedServices.h"

namespace {
/// The type object of an identifier; null (logged) when the identifier gives none.
QorIAdpPLMType_var TypeOf(QorIAdpPLMIdentificator* iIdentifier) {
  QorIAdpPLMType_var type;
  // The result code and the handle are tested separately, so a call that succeeds but leaves the
  // handle null also counts as having no type.
  if (VYN_FAILED_HR(iIdentifier->GetType(type), "")) return QorIAdpPLMType_var();
  if (VYN_NULL(type, "NULL handler")) return QorIAdpPLMType_var();
  return type;
}

/// The PLM type name of a type object: the second of its three names.
bool TypeNameOf(QorIAdpPLMType* iType, QorUnicodeString& oName) {
  QorUnicodeString first, third;
  return !VYN_FAILED_HR(iType->GetNames(first, oName, third), "");
}
}  // namespace

HRESULT QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(const QorBaseUnknown_var& iSource,
                                                                             const QorBaseUnknown_var& iTarget) {
  if (VYN_NULL(iSource, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iTarget, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent_var sourceComponent(iSource), targetComponent(iTarget);
  if (VYN_NULL(sourceComponent, "NULL handler") || VYN_NULL(targetComponent, "NULL handler")) return E_UNEXPECTED;
  QorIAdpPLMIdentificator_var sourceId = QorZebPLMComponentsToolbox::GetAdpId(sourceComponent);
  QorIAdpPLMIdentificator_var targetId = QorZebPLMComponentsToolbox::GetAdpId(targetComponent);
  if (VYN_NULL(sourceId, "NULL handler") || VYN_NULL(targetId, "NULL handler")) return E_UNEXPECTED;
  QorIAdpPLMType_var sourceTypeObject = TypeOf(sourceId);
  if (!sourceTypeObject) return E_UNEXPECTED;
  QorIAdpPLMType_var targetTypeObject = TypeOf(targetId);
  if (!targetTypeObject) return E_UNEXPECTED;
  QorUnicodeString sourceType, targetType;
  if (!TypeNameOf(sourceTypeObject, sourceType) || !TypeNameOf(targetTypeObject, targetType)) return E_UNEXPECTED;
  // The direction is fixed: a pair passed the wrong way round, with the VYNView as target, stops
  // here before anything is cloned or deleted.
  if (VYN_FALSE(targetType == "LocationPlanView", "")) return E_UNEXPECTED;
  if (VYN_FALSE(sourceType == "VYNView", "")) return E_UNEXPECTED;

  QorIVynCoreViewFeatAccess_var sourceAccess(iSource);
  if (VYN_NULL(sourceAccess, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var sourceFeature = sourceAccess->GetCoreViewFeature();
  if (VYN_NULL(sourceFeature, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreViewFeatAccess_var targetAccess(iTarget);
  if (VYN_NULL(targetAccess, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var targetFeature(targetAccess->GetCoreViewFeature());
  if (VYN_NULL(targetFeature, "NULL handler")) return E_UNEXPECTED;
  // Fetched while the target feature still exists: the container receives the clone and is
  // activated further down, when that feature has been deleted and its handle cleared.
  QorBaseUnknown_var container = targetFeature->GetFeatContainer();
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;

  // Clone first: the old content goes only once its replacement exists.
  QorISpecObject_var clone(QorOsmCloningService::SimpleClone(sourceFeature->GetImpl(), container));
  if (VYN_NULL(clone, "NULL handler")) return E_UNEXPECTED;
  // If the old feature cannot be deleted, the clone is taken out again so that the container does
  // not keep both.
  if (VYN_FAILED_HR(QorZebProtectedServices::DeleteSpec(targetFeature->GetImpl()), "")) {
    QorZebProtectedServices::DeleteSpec(clone->GetImpl());
    return E_UNEXPECTED;
  }
  // Let the deleted feature go: the view keeps its core view feature weakly, and while this handle
  // held the old one the view would still answer it in place of the clone.
  targetFeature = nullptr;

  // The position comes from the source feature, which this method only reads, so the matrix can
  // still be fetched after the target's old feature is gone.
  QorIVynView3DPositionPrivate_var sourcePosition(sourceFeature);
  if (VYN_NULL(sourcePosition, "NULL handler")) return E_UNEXPECTED;
  QorMathTransformation matrix;
  if (VYN_FAILED_HR(sourcePosition->Get3DMatrix(matrix), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(QorVynCoreFeatContServices::ActivateVynFeatContainer(container), "")) return E_UNEXPECTED;
  // The view is asked afresh instead of reusing the clone's handle, so the matrix goes to the
  // feature the view now answers with; a null answer ends the call with E_UNEXPECTED.
  QorISpecObject_var newFeature(targetAccess->GetCoreViewFeature());
  if (VYN_NULL(newFeature, "NULL handler")) return E_UNEXPECTED;
  QorIVynView3DPositionPrivate_var newPosition(newFeature);
  if (VYN_NULL(newPosition, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(newPosition->Set3DMatrix(matrix), "")) return E_UNEXPECTED;
  return S_OK;
}
