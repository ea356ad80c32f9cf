/*
 * Defines and registers the public Tolvar interface under an identifier of its own.
 */
#include "QorIZebTolvarOwner.h"

QOR_DEFINE_INTERFACE(QorIZebTolvarOwner, QorBaseUnknown, "QorZeb",
                     {0x7D3A0004, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x04}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebTolvarOwner)
