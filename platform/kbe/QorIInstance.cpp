/*
 * Gives the knowledge instance interface its identifier and registers it with the platform.
 */
#include "QorIInstance.h"

QOR_DEFINE_INTERFACE(QorIInstance, QorBaseUnknown, "QorKBE",
                     {0x4b42e002, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIInstance)
