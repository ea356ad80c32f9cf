/*
 * Gives layouts a QorIModelEvents channel through a data extension whose AutoConnect is empty;
 * links between a layout and its sheet instances are made from the sheet instance's side.
 */
#include "visu2d/QorVynExtIVYNLayoutModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNLayoutModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNLayout")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNLayoutModelEvents)

QorVynExtIVYNLayoutModelEvents::QorVynExtIVYNLayoutModelEvents() = default;
QorVynExtIVYNLayoutModelEvents::~QorVynExtIVYNLayoutModelEvents() = default;

void QorVynExtIVYNLayoutModelEvents::AutoConnect() {}
