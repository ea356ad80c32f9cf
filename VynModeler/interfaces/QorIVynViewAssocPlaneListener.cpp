#include "interfaces/QorIVynViewAssocPlaneListener.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynViewAssocPlaneListener, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a2e, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2e}})
VYN_REGISTER_INTERFACE(QorIVynViewAssocPlaneListener)
