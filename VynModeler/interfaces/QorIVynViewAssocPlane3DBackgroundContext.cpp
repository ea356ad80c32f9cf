#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynViewAssocPlane3DBackgroundContext, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a2c, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c}})
VYN_REGISTER_INTERFACE(QorIVynViewAssocPlane3DBackgroundContext)
