/*
 * Gives annotation sets a QorIModelEvents channel by tying this data extension to their component
 * type; its AutoConnect is empty, so a set gains no link to a father or to instances from here.
 */
#include "visu2d/QorVynExtIVYNAnnotationSetModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNAnnotationSetModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNAnnotationSetModelEvents)

QorVynExtIVYNAnnotationSetModelEvents::QorVynExtIVYNAnnotationSetModelEvents() = default;
QorVynExtIVYNAnnotationSetModelEvents::~QorVynExtIVYNAnnotationSetModelEvents() = default;

void QorVynExtIVYNAnnotationSetModelEvents::AutoConnect() {}
