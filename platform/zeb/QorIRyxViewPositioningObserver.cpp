/*
 * Defines the view placement observer interface under its fixed identifier, then registers it.
 */
#include "QorIRyxViewPositioningObserver.h"

QOR_DEFINE_INTERFACE(QorIRyxViewPositioningObserver, QorBaseUnknown, "QorZeb",
                     {0x5a45e102, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxViewPositioningObserver)
