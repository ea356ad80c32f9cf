/*
 * Defines the identity of the interface that makes group captures, their manager and nodes, then
 * registers it.
 */
#include "interfaces/QorIVynGroupCaptureFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGroupCaptureFactory, QorBaseUnknown, "VynModeler",
                     {0x18328309, 0x8082, 0x41b4, {0xab, 0xe7, 0x32, 0xb5, 0xe8, 0x77, 0x2a, 0x75}})
VYN_REGISTER_INTERFACE(QorIVynGroupCaptureFactory)
