/*
 * Defines the result view factory interface on QorBaseUnknown with its identifier, and registers
 * it.
 */
#include "interfaces/QorIRYXResultViewFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIRYXResultViewFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a02, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}})
VYN_REGISTER_INTERFACE(QorIRYXResultViewFactory)
