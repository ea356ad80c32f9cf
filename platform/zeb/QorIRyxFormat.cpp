#include "QorIRyxFormat.h"

QOR_DEFINE_INTERFACE(QorIRyxFormat, QorBaseUnknown, "QorZeb",
                     {0x5a45f002, 0x3c21, 0x4d17, {0x8b, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxFormat)
