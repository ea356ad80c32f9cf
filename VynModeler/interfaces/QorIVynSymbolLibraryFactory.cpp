#include "interfaces/QorIVynSymbolLibraryFactory.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynSymbolLibraryFactory, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a29, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29}})
VYN_REGISTER_INTERFACE(QorIVynSymbolLibraryFactory)
