/*
 * Leads from a view instance to its two neighbours in the PLM structure: the view it instantiates
 * and the sheet it is placed on. Both start from the component's QorIVynPLMInstance and keep
 * nothing between calls.
 */
#include "views/QorVynViewInstExtIVynViewInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstExtIVynViewInstance, TypeOfClass_StatelessExtension, QorIVynViewInstance,
                    "PCCMemVYNViewInstance", "PCCMemVYNBackgroundViewRepInstance", "PCCMemSequenceDiagramInstance",
                    "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance", "PCCMemRYXResultViewInstance")
VYN_REGISTER_BOA(QorIVynViewInstance, QorVynViewInstExtIVynViewInstance)

QorVynViewInstExtIVynViewInstance::QorVynViewInstExtIVynViewInstance() = default;
QorVynViewInstExtIVynViewInstance::~QorVynViewInstExtIVynViewInstance() = default;

QorIVynView_var QorVynViewInstExtIVynViewInstance::GetView() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynView_var();
  // The conversion gives null for a reference that is no view, and that passes without a check,
  // unlike in GetSheet.
  return QorIVynView_var(instance->GetReference());
}

QorIVynSheet_var QorVynViewInstExtIVynViewInstance::GetSheet() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynSheet_var();
  // Converting the father folds two cases into one null, no father and a father that is no sheet,
  // so the single check below covers both.
  QorIVynSheet_var sheet(instance->GetFather());
  if (VYN_NULL(sheet, "NULL handler")) return QorIVynSheet_var();
  return sheet;
}
