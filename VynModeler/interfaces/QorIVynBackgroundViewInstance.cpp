/*
 * Defines the background view instance marker; with no operations, its identifier is what
 * distinguishes it.
 */
#include "interfaces/QorIVynBackgroundViewInstance.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynBackgroundViewInstance, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a0d, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0d}})
VYN_REGISTER_INTERFACE(QorIVynBackgroundViewInstance)
