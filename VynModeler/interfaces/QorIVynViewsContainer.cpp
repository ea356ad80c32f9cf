#include "interfaces/QorIVynViewsContainer.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynViewsContainer, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a36, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36}})
VYN_REGISTER_INTERFACE(QorIVynViewsContainer)
