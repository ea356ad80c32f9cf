#include "interfaces/QorIVynViewAssocPlaneObservable.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynViewAssocPlaneObservable, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a2f, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2f}})
VYN_REGISTER_INTERFACE(QorIVynViewAssocPlaneObservable)
