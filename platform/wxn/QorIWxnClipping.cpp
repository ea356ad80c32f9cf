#include "QorIWxnClipping.h"

QOR_DEFINE_INTERFACE(QorIWxnClipping, QorBaseUnknown, "QorWxn",
                     {0x6B3A0902, 0x0E03, 0x4733, {0x9E, 0x03, 0x09, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIWxnClipping)
