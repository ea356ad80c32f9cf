/*
 * Defines the QorIVisu interface under library name "QorVisu" and registers it.
 */
#include "QorIVisu.h"

QOR_DEFINE_INTERFACE(QorIVisu, QorBaseUnknown, "QorVisu",
                     {0x7a3c0001, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVisu)
