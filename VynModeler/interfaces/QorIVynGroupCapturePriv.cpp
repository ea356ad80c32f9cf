/*
 * Binds the QorIVynGroupCapturePriv interface to its identifier, base and library name, then
 * registers it.
 */
#include "interfaces/QorIVynGroupCapturePriv.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGroupCapturePriv, QorBaseUnknown, "VynModeler",
                     {0xf4b9adc6, 0xedda, 0x4337, {0xb2, 0x43, 0xb6, 0xa5, 0xad, 0x9d, 0x16, 0x13}})
VYN_REGISTER_INTERFACE(QorIVynGroupCapturePriv)
