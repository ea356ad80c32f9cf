/*
 * Defines and registers the query that leads from a support plane to its objects.
 */
#include "QorIZebObjectsOnSupportPlane.h"

QOR_DEFINE_INTERFACE(QorIZebObjectsOnSupportPlane, QorBaseUnknown, "QorZeb",
                     {0x6B3A0406, 0x0E03, 0x4733, {0x9E, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x06}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebObjectsOnSupportPlane)
