/*
 * Gives the knowledge value interface its identifier and registers it with the platform.
 */
#include "QorIValue.h"

QOR_DEFINE_INTERFACE(QorIValue, QorBaseUnknown, "QorKBE",
                     {0x4b42e003, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIValue)
