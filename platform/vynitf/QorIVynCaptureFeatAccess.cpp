/*
 * Gives the capture feature interface its base, library name and identifier, then registers it.
 */
#include "QorIVynCaptureFeatAccess.h"

QOR_DEFINE_INTERFACE(QorIVynCaptureFeatAccess, QorBaseUnknown, "QorVynItf",
                     {0x6B3A0604, 0x0E03, 0x4733, {0x9E, 0x03, 0x06, 0x00, 0x00, 0x00, 0x00, 0x04}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureFeatAccess)
