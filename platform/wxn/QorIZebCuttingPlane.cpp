/*
 * Gives the cutting-plane interface its identifier and registers it with the platform.
 */
#include "QorIZebCuttingPlane.h"

QOR_DEFINE_INTERFACE(QorIZebCuttingPlane, QorBaseUnknown, "QorWxn",
                     {0x5a45e201, 0x7c32, 0x4a91, {0x9d, 0x12, 0x51, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebCuttingPlane)
