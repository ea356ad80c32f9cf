/*
 * Defines and registers the sheet-level interface, distinct from QorIZebFormat, which describes
 * one format.
 */
#include "QorIZebSheetFormat.h"

QOR_DEFINE_INTERFACE(QorIZebSheetFormat, QorBaseUnknown, "QorZeb",
                     {0x5a45f006, 0x3c21, 0x4d17, {0x8b, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00, 0x06}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebSheetFormat)
