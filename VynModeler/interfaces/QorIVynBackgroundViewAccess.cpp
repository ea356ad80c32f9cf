/*
 * Ties the interface for reaching a sheet's background view to its identifier and registers it.
 */
#include "interfaces/QorIVynBackgroundViewAccess.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynBackgroundViewAccess, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a0c, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0c}})
VYN_REGISTER_INTERFACE(QorIVynBackgroundViewAccess)
