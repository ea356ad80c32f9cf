/*
 * Defines the authoring view factory interface under the "VynModeler" library name and registers
 * it.
 */
#include "interfaces/QorIVynAuthViewFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynAuthViewFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a0a, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a}})
VYN_REGISTER_INTERFACE(QorIVynAuthViewFactory)
