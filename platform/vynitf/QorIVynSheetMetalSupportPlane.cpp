/*
 * Defines the sheet-metal support plane interface, directly on QorBaseUnknown, and registers it.
 */
#include "QorIVynSheetMetalSupportPlane.h"

QOR_DEFINE_INTERFACE(QorIVynSheetMetalSupportPlane, QorBaseUnknown, "QorVynItf",
                     {0x6B3A0602, 0x0E03, 0x4733, {0x9E, 0x03, 0x06, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynSheetMetalSupportPlane)
