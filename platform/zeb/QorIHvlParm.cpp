#include "QorIHvlParm.h"

QOR_DEFINE_INTERFACE(QorIHvlParm, QorBaseUnknown, "QorZeb",
                     {0x5a45e101, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlParm)
QOR_DEFINE_INTERFACE(QorIHvlListParm, QorBaseUnknown, "QorZeb",
                     {0x5a45e103, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlListParm)
