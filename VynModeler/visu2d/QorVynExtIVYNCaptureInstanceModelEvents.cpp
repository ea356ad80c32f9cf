#include "visu2d/QorVynExtIVYNCaptureInstanceModelEvents.h"

#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNCaptureInstanceModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNCaptureInstanceModelEvents)

QorVynExtIVYNCaptureInstanceModelEvents::QorVynExtIVYNCaptureInstanceModelEvents() = default;
QorVynExtIVYNCaptureInstanceModelEvents::~QorVynExtIVYNCaptureInstanceModelEvents() = default;

void QorVynExtIVYNCaptureInstanceModelEvents::AutoConnect() {
  // A capture instance may lie under something that is no PLM reference: nothing to wire then.
  if (QorIModelEvents_var fatherEvents = QorVynModelEventsWiring::FatherEvents(this, true))
    fatherEvents->ConnectTo(this);
}
