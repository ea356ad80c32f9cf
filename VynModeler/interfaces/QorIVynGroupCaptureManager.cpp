/*
 * Defines and registers the interface through which a sheet's group captures are listed, searched
 * and created.
 */
#include "interfaces/QorIVynGroupCaptureManager.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGroupCaptureManager, QorBaseUnknown, "VynModeler",
                     {0xd31738e0, 0x12a4, 0x41da, {0x97, 0xa7, 0x08, 0x6b, 0xf3, 0xa6, 0x61, 0xf6}})
VYN_REGISTER_INTERFACE(QorIVynGroupCaptureManager)
