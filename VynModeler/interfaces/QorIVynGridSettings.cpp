/*
 * Defines the grid settings interface on QorBaseUnknown, matching its header, and registers it.
 */
#include "interfaces/QorIVynGridSettings.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynGridSettings, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a0f, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0f}})
VYN_REGISTER_INTERFACE(QorIVynGridSettings)
