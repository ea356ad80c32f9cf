/*
 * Defines and registers the interface that reads, stores and clears the link from a view to its
 * component.
 */
#include "interfaces/QorIVynPresentedComponentAccess.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynPresentedComponentAccess, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a1b, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1b}})
VYN_REGISTER_INTERFACE(QorIVynPresentedComponentAccess)
