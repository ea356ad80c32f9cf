/*
 * Registers an extension without behaviour of its own, so that instances of background view
 * representations answer QorIVynBackgroundViewInstance and can be recognised by asking for that
 * interface.
 */
#include "views/QorVynViewInstExtIVynBackgroundViewRepInstance.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstExtIVynBackgroundViewRepInstance, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNBackgroundViewRepInstance")
VYN_REGISTER_BOA(QorIVynBackgroundViewInstance, QorVynViewInstExtIVynBackgroundViewRepInstance)

QorVynViewInstExtIVynBackgroundViewRepInstance::QorVynViewInstExtIVynBackgroundViewRepInstance() = default;
QorVynViewInstExtIVynBackgroundViewRepInstance::~QorVynViewInstExtIVynBackgroundViewRepInstance() = default;
