/*
 * Defines and registers, under one fixed identifier, the interface for reading sheet positions.
 */
#include "QorIZebPosition2D.h"

QOR_DEFINE_INTERFACE(QorIZebPosition2D, QorBaseUnknown, "QorZeb",
                     {0x5a45e105, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x05}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebPosition2D)
