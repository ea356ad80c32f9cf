#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynViewAssocPlane3DBackgroundContextPriv, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a2d, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2d}})
VYN_REGISTER_INTERFACE(QorIVynViewAssocPlane3DBackgroundContextPriv)
