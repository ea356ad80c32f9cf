/*
 * Defines and registers the interface that lists an object's supplemental geometry, both as
 * instances and as the geometries they instantiate.
 */
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynSupplementalGeometriesContainer, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a26, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x26}})
VYN_REGISTER_INTERFACE(QorIVynSupplementalGeometriesContainer)
