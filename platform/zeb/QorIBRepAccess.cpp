#include "QorIBRepAccess.h"

QOR_DEFINE_INTERFACE(QorIBRepAccess, QorBaseUnknown, "QorZeb",
                     {0x7D3A0003, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIBRepAccess)
