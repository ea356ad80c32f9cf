/*
 * Defines and registers the interface that builds an instance of a supplemental geometry, as
 * distinct from building the geometry itself.
 */
#include "interfaces/QorIVynSupplementalGeometryInstanceFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynSupplementalGeometryInstanceFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a28, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x28}})
VYN_REGISTER_INTERFACE(QorIVynSupplementalGeometryInstanceFactory)
