/*
 * Defines and registers the interface for a group capture's nodes, derived directly from
 * QorBaseUnknown.
 */
#include "interfaces/QorIVynNodeCapture.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynNodeCapture, QorBaseUnknown, "VynModeler",
                     {0xed00471b, 0xb4fa, 0x464f, {0x81, 0x11, 0xb2, 0xf6, 0x5a, 0xcb, 0xd8, 0x54}})
VYN_REGISTER_INTERFACE(QorIVynNodeCapture)
