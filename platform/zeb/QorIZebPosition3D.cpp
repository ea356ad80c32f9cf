/*
 * Defines and registers the plane query; QorMathPlane's forward declaration suffices for its
 * pointer parameter.
 */
#include "QorIZebPosition3D.h"

QOR_DEFINE_INTERFACE(QorIZebPosition3D, QorBaseUnknown, "QorZeb",
                     {0x7D3A0001, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebPosition3D)
