/*
 * Defines and registers the update interface, taking its library name from QOR_OM_LIBRARY_NAME
 * instead of a literal.
 */
#include "QorIVynUpdate.h"

QOR_DEFINE_INTERFACE(QorIVynUpdate, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x5B3E0003u, 0x6B31, 0x4B02, {0x9A, 0xB3, 0x57, 0x33, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynUpdate)
