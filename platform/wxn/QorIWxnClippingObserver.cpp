#include "QorIWxnClippingObserver.h"

QOR_DEFINE_INTERFACE(QorIWxnClippingObserver, QorBaseUnknown, "QorWxn",
                     {0x6B3A0901, 0x0E03, 0x4733, {0x9E, 0x03, 0x09, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIWxnClippingObserver)
