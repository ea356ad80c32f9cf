#include "interfaces/QorIVynSheetActivateBackground.h"

#include "frame/QorVynRegistration.h"

// This identifier also keys the change announcement, so altering it affects both interface lookup
// and that modification.
QOR_DEFINE_INTERFACE(QorIVynSheetActivateBackground, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a1f, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1f}})
VYN_REGISTER_INTERFACE(QorIVynSheetActivateBackground)
