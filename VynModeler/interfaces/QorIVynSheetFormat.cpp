/*
 * Defines and registers the interface that returns a sheet format's name, size, type and
 * orientation together.
 */
#include "interfaces/QorIVynSheetFormat.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynSheetFormat, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a22, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22}})
VYN_REGISTER_INTERFACE(QorIVynSheetFormat)
