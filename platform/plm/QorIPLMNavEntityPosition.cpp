/*
 * Binds the entity-position interface to its base, library and identifier, then registers it.
 */
#include "QorIPLMNavEntityPosition.h"

QOR_DEFINE_INTERFACE(QorIPLMNavEntityPosition, QorBaseUnknown, "QorPLM",
                     {0x7D3A0021, 0x3D50, 0x4D33, {0xB1, 0x21, 0x0D, 0x00, 0x00, 0x00, 0xD3, 0x21}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMNavEntityPosition)
