#include "interfaces/QorIVynLayoutFactory.h"

#include "frame/QorVynRegistration.h"

// The name here must match the one registered below, since both macros take the same interface.
QOR_DEFINE_INTERFACE(QorIVynLayoutFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a16, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x16}})
VYN_REGISTER_INTERFACE(QorIVynLayoutFactory)
