/*
 * Defines the interface for a node's place in a group capture, and registers it.
 */
#include "interfaces/QorIVynGroupCaptureAccessor.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGroupCaptureAccessor, QorBaseUnknown, "VynModeler",
                     {0x0555756f, 0xfedf, 0x42be, {0xbc, 0x15, 0x9a, 0x6d, 0x5d, 0xe7, 0xf3, 0x16}})
VYN_REGISTER_INTERFACE(QorIVynGroupCaptureAccessor)
