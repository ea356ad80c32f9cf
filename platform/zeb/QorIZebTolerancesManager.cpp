/*
 * Defines and registers the tolerance query; its identifier differs from QorIZebPosition3D's in
 * two digits.
 */
#include "QorIZebTolerancesManager.h"

QOR_DEFINE_INTERFACE(QorIZebTolerancesManager, QorBaseUnknown, "QorZeb",
                     {0x7D3A0002, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebTolerancesManager)
