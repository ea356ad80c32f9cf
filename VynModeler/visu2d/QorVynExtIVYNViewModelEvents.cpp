#include "visu2d/QorVynExtIVYNViewModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNViewModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemVYNViewStream", "PCCMemVYN3DShape",
                    "PCCMemRYXResultView")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNViewModelEvents)

QorVynExtIVYNViewModelEvents::QorVynExtIVYNViewModelEvents() = default;
QorVynExtIVYNViewModelEvents::~QorVynExtIVYNViewModelEvents() = default;

void QorVynExtIVYNViewModelEvents::AutoConnect() {
  QorIVynPLMReference_var reference(this);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorIVynPLMEntity_var entity(reference);
  if (VYN_NULL(entity, "NULL handler")) return;
  if (!entity->GetPLMComponent()) return;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return;
  for (const QorBaseUnknown_var& element : instances) {
    QorIModelEvents_var instanceEvents(element);
    if (VYN_NULL(instanceEvents, "NULL handler")) continue;
    instanceEvents->ConnectTo(this);
  }
}
