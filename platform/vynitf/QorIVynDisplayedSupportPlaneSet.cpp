/*
 * Defines and registers the displayed support plane set interface under the QorVynItf library
 * name.
 */
#include "QorIVynDisplayedSupportPlaneSet.h"

QOR_DEFINE_INTERFACE(QorIVynDisplayedSupportPlaneSet, QorBaseUnknown, "QorVynItf",
                     {0x6B3A0601, 0x0E03, 0x4733, {0x9E, 0x03, 0x06, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynDisplayedSupportPlaneSet)
