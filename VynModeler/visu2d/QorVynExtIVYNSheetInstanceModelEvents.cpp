/*
 * Connects the channel of a sheet instance's father to the instance's own, leaving the search for
 * that father to the shared wiring helper.
 */
#include "visu2d/QorVynExtIVYNSheetInstanceModelEvents.h"

#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNSheetInstanceModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNSheetInstanceModelEvents)

QorVynExtIVYNSheetInstanceModelEvents::QorVynExtIVYNSheetInstanceModelEvents() = default;
QorVynExtIVYNSheetInstanceModelEvents::~QorVynExtIVYNSheetInstanceModelEvents() = default;

void QorVynExtIVYNSheetInstanceModelEvents::AutoConnect() {
  // A null result makes no connection and raises no check in this method.
  if (QorIModelEvents_var fatherEvents = QorVynModelEventsWiring::FatherEvents(this)) fatherEvents->ConnectTo(this);
}
