#include "visu3d/QorVynAssocPlaneBackgroundModelEvents.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynAssocPlaneBackgroundModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "QorVynAssocPlaneBackground")
VYN_REGISTER_TIE(QorIModelEvents, QorVynAssocPlaneBackgroundModelEvents)

QorVynAssocPlaneBackgroundModelEvents::QorVynAssocPlaneBackgroundModelEvents() = default;
QorVynAssocPlaneBackgroundModelEvents::~QorVynAssocPlaneBackgroundModelEvents() = default;

void QorVynAssocPlaneBackgroundModelEvents::AutoConnect() {}
