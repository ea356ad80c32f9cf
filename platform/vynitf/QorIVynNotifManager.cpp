/*
 * Defines the notification manager interface, then registers it with the platform.
 */
#include "QorIVynNotifManager.h"

// This identifier differs from QorIVynDisplayedSupportPlaneSet's only in its first field and last
// byte.
QOR_DEFINE_INTERFACE(QorIVynNotifManager, QorBaseUnknown, "QorVynItf",
                     {0x6B3A0603, 0x0E03, 0x4733, {0x9E, 0x03, 0x06, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynNotifManager)
