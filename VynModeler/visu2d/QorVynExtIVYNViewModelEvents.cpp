/*
 * Connects the instances of a view-like reference to that reference's own event channel.
 * AutoConnect gets the instance list from QorVynModelEventsWiring, asks the listed objects for
 * QorIModelEvents and calls ConnectTo on what it finds, so the link is made from the instance
 * towards the reference.
 */
#include "visu2d/QorVynExtIVYNViewModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

#include "QorIModelEvents.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNViewModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemVYNViewStream", "PCCMemVYN3DShape",
                    "PCCMemRYXResultView")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNViewModelEvents)

QorVynExtIVYNViewModelEvents::QorVynExtIVYNViewModelEvents() = default;
QorVynExtIVYNViewModelEvents::~QorVynExtIVYNViewModelEvents() = default;

void QorVynExtIVYNViewModelEvents::AutoConnect() {
  QorListValQorBaseUnknown_var instances;
  // False also covers a reference without PLM component, which simply has nothing to wire yet.
  if (!QorVynModelEventsWiring::InstancesInStructure(this, instances)) return;
  for (const QorBaseUnknown_var& element : instances) {
    QorIModelEvents_var instanceEvents(element);
    // An instance without a channel is skipped, so the remaining ones still get connected.
    if (VYN_NULL(instanceEvents, "NULL handler")) continue;
    instanceEvents->ConnectTo(this);
  }
}
