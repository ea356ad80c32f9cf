/*
 * Gives the sketch-profile interface its identifier and registers it with the platform.
 */
#include "QorIWxnSketchProfile.h"

QOR_DEFINE_INTERFACE(QorIWxnSketchProfile, QorBaseUnknown, "QorWxn",
                     {0x7D3A0031, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x31}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIWxnSketchProfile)
