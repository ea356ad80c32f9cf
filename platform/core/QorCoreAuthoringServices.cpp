/*
 * Copies a core feature into a feature container, and points a container's view slots at its view
 * feature. Both operations check their arguments before asking their test switch.
 */
#include "QorCoreAuthoringServices.h"

#include "QorCoreComponent.h"
#include "QorFeatObject.h"
#include "QorOMRecorder.h"

QorFailureSwitch QorCoreAuthoringTestSwitches::CreateCaptureAuxiliary("QorIVynCaptureAuxiliaryAccess::Create");
QorFailureSwitch QorCoreAuthoringTestSwitches::SimpleClone("QorOsmCloningService::SimpleClone");
QorFailureSwitch QorCoreAuthoringTestSwitches::ActivateVynFeatContainer(
    "QorVynCoreFeatContServices::ActivateVynFeatContainer");

QorBaseUnknown_var QorOsmCloningService::SimpleClone(QorBaseUnknown* iFeature, QorBaseUnknown* iContainer) {
  QorCoreFeature* source = QorCoreFeature::Of(iFeature);
  QorFeatObject* container = QorFeatObject::Of(iContainer);
  if (!source || !container || !container->IsContainer()) return nullptr;
  if (QorCoreAuthoringTestSwitches::SimpleClone.ShouldFail()) return nullptr;
  // The label derives from the source's: "View.1" gives "View.1.Clone".
  QorBaseUnknown_var clone = QorCoreFeature::Create(source->LateType().c_str(), source->Role().c_str(),
                                                    QorOMRecorder::Label(source) + ".Clone");
  QorCoreFeature* copy = QorCoreFeature::Of(clone);
  if (!copy) return nullptr;
  copy->SetOwnerObject(source->GetOwnerObject());
  // Beyond late type and role, only the owner and this field are carried over; others, such as
  // viewMode, keep their creation values.
  copy->viewType = source->viewType;
  container->AddMember(clone);
  return clone;
}

HRESULT QorVynCoreFeatContServices::ActivateVynFeatContainer(QorBaseUnknown* iContainer) {
  QorFeatObject* container = QorFeatObject::Of(iContainer);
  if (!container || !container->IsContainer()) return E_INVALIDARG;
  if (QorCoreAuthoringTestSwitches::ActivateVynFeatContainer.ShouldFail()) return E_FAIL;
  // Both slots take this one lookup, so they agree afterwards. A null result overwrites them too,
  // which drops a feature that is no longer a member.
  QorBaseUnknown_var feature = container->FindMember("CoreViewFeature");
  container->SetSlot("CoreViewFeature", feature);
  container->SetSlot("AuthView", feature);
  return S_OK;
}
