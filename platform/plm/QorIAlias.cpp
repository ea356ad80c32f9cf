/*
 * Defines the alias interface with its identifier and registers it.
 */
#include "QorIAlias.h"

QOR_DEFINE_INTERFACE(QorIAlias, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x41A11A5Eu, 0x0A11, 0x4A5E, {0x8A, 0x11, 0xA5, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAlias)
