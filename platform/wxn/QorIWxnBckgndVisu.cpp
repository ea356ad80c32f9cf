// Identifiers of the background-settings interfaces of views.
#include "QorIWxnBckgndVisuGet.h"
#include "QorIWxnBckgndVisuSet.h"

QOR_DEFINE_INTERFACE(QorIWxnBckgndVisuGet, QorBaseUnknown, "QorWxn",
                     {0x6B3A0A01, 0x0E03, 0x4734, {0x9E, 0x03, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIWxnBckgndVisuGet)
QOR_DEFINE_INTERFACE(QorIWxnBckgndVisuSet, QorBaseUnknown, "QorWxn",
                     {0x6B3A0A02, 0x0E03, 0x4734, {0x9E, 0x03, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIWxnBckgndVisuSet)
