/*
 * Defines the group capture interface with the identifier that queries for it use.
 */
#include "interfaces/QorIVynGroupCapture.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGroupCapture, QorBaseUnknown, "VynModeler",
                     {0xe8f3925e, 0xbd1e, 0x4b40, {0x9a, 0x13, 0xc1, 0xea, 0x51, 0x24, 0x26, 0xc5}})
VYN_REGISTER_INTERFACE(QorIVynGroupCapture)
