/*
 * Answers the standard of an instance by passing the request to the same interface on its
 * reference. The caller's output pointer is handed on, so the reference fills it directly.
 */
#include "annotations/QorVynInstanceExtIRyxElementWithStandard.h"

#include "QorIVynPLMInstance.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynInstanceExtIRyxElementWithStandard, TypeOfClass_StatelessExtension,
                    QorIRyxElementWithStandard, "PCCMemVYNViewInstance", "PCCMemVYNSheetInstance",
                    "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemVYNBackgroundViewRepInstance", "PCCMemMBDViewInstance", "PCCMemVYNCaptureInstance",
                    "PCCMemLocationPlanViewInstance")
VYN_REGISTER_BOA(QorIRyxElementWithStandard, QorVynInstanceExtIRyxElementWithStandard)

HRESULT QorVynInstanceExtIRyxElementWithStandard::GetStandard(QorIRyxStandard** oStandard) {
  // The output has to point to a null pointer on entry: overwriting a standard already held there
  // would lose the caller's reference to it.
  if (!oStandard || *oStandard) {
    VYN_FAILED_POINTER("");
    return E_UNEXPECTED;
  }
  QorIVynPLMInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIRyxElementWithStandard_var reference(instance->GetReference());
  // This one check covers both an instance without a reference and a reference that does not offer
  // the interface.
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  return reference->GetStandard(oStandard);
}
