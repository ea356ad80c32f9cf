#include "QorIPrtContainer.h"

QOR_DEFINE_INTERFACE(QorIPrtContainer, QorBaseUnknown, "QorFeat",
                     {0x6B3A0202, 0x0E03, 0x4733, {0x9E, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPrtContainer)
