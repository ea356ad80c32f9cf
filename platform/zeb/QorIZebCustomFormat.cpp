/*
 * Defines and registers the rename-and-resize interface, whose identifier must stay distinct from
 * QorIZebFormat's.
 */
#include "QorIZebCustomFormat.h"

QOR_DEFINE_INTERFACE(QorIZebCustomFormat, QorBaseUnknown, "QorZeb",
                     {0x5a45f003, 0x3c21, 0x4d17, {0x8b, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebCustomFormat)
