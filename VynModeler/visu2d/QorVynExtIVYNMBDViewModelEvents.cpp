/*
 * Works from the reference side: it lists the instances of the MBD view or supplemental geometry,
 * then connects the channel of each father found to this one.
 */
#include "visu2d/QorVynExtIVYNMBDViewModelEvents.h"

#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNMBDViewModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemMBDView", "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNMBDViewModelEvents)

QorVynExtIVYNMBDViewModelEvents::QorVynExtIVYNMBDViewModelEvents() = default;
QorVynExtIVYNMBDViewModelEvents::~QorVynExtIVYNMBDViewModelEvents() = default;

void QorVynExtIVYNMBDViewModelEvents::AutoConnect() {
  QorListValQorBaseUnknown_var instances;
  if (!QorVynModelEventsWiring::InstancesInStructure(this, instances)) return;
  // An instance whose father gives no channel is passed over and the loop goes on: three
  // instances, one without, make two connections.
  for (const QorBaseUnknown_var& element : instances)
    if (QorIModelEvents_var fatherEvents = QorVynModelEventsWiring::FatherEvents(element))
      fatherEvents->ConnectTo(this);
}
