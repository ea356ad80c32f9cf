/*
 * Defines the logical standard interface with a written-out identifier, under the object-model
 * library's name, and registers it.
 */
#include "QorIVynLogicalStandardProvider.h"

QOR_DEFINE_INTERFACE(QorIVynLogicalStandardProvider, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x8A4B0002u, 0x4256, 0x4B52, {0x91, 0x2E, 0x04, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynLogicalStandardProvider)
