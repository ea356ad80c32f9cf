/*
 * Defines the capture clipping interface over QorBaseUnknown, then registers it.
 */
#include "QorIVynCaptureClipping.h"

QOR_DEFINE_INTERFACE(QorIVynCaptureClipping, QorBaseUnknown, "QorVynItf",
                     {0x7D2A0202, 0x0E03, 0x4733, {0x9E, 0x03, 0x07, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureClipping)
