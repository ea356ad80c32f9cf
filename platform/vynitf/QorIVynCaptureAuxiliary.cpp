/*
 * Defines the auxiliary capture interface with its identifier, then registers it.
 */
#include "QorIVynCaptureAuxiliary.h"

QOR_DEFINE_INTERFACE(QorIVynCaptureAuxiliary, QorBaseUnknown, "QorVynItf",
                     {0x6B3A0608, 0x0E03, 0x4733, {0x9E, 0x03, 0x06, 0x00, 0x00, 0x00, 0x00, 0x08}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureAuxiliary)
