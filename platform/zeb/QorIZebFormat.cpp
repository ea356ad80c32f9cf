/*
 * Defines and registers the read-only format interface, separate from QorIZebCustomFormat's
 * setters.
 */
#include "QorIZebFormat.h"

QOR_DEFINE_INTERFACE(QorIZebFormat, QorBaseUnknown, "QorZeb",
                     {0x5a45f001, 0x3c21, 0x4d17, {0x8b, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebFormat)
