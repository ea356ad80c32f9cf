/*
 * Defines and registers the interface that lists, finds and removes a sheet's formats.
 */
#include "QorIZebFormatsManager.h"

QOR_DEFINE_INTERFACE(QorIZebFormatsManager, QorBaseUnknown, "QorZeb",
                     {0x5a45f004, 0x3c21, 0x4d17, {0x8b, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x04}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebFormatsManager)
