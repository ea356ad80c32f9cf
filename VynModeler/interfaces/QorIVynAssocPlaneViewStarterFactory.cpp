/*
 * Gives the factory interface for associative plane view starters its identifier and base, then
 * registers it.
 */
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynAssocPlaneViewStarterFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a09, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09}})
VYN_REGISTER_INTERFACE(QorIVynAssocPlaneViewStarterFactory)
