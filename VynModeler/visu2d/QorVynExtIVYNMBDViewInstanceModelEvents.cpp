/*
 * Connects the father's channel to the instance's own, with one extension class serving four
 * instance types, so a change to AutoConnect reaches them all.
 */
#include "visu2d/QorVynExtIVYNMBDViewInstanceModelEvents.h"

#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNMBDViewInstanceModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemMBDViewInstance", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYN3DShapeInstance", "PCCMemVYNViewStreamInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNMBDViewInstanceModelEvents)

QorVynExtIVYNMBDViewInstanceModelEvents::QorVynExtIVYNMBDViewInstanceModelEvents() = default;
QorVynExtIVYNMBDViewInstanceModelEvents::~QorVynExtIVYNMBDViewInstanceModelEvents() = default;

void QorVynExtIVYNMBDViewInstanceModelEvents::AutoConnect() {
  // The second argument is left at its default here, whereas the capture instance passes true
  // because its father may be no PLM reference.
  if (QorIModelEvents_var fatherEvents = QorVynModelEventsWiring::FatherEvents(this)) fatherEvents->ConnectTo(this);
}
