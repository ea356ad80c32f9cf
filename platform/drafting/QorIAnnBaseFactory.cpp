/*
 * Defines the identifiers of the three annotation interfaces and registers each with the platform.
 */
#include "QorIAnnBaseFactory.h"

// The three identifiers differ only in their last byte (1, 2, 3), so an interface added here needs
// another value.
QOR_DEFINE_INTERFACE(QorIAnn2DSymbol, QorBaseUnknown, "QorDrafting",
                     {0x414e4e42, 0x0001, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnn2DSymbol)
QOR_DEFINE_INTERFACE(QorIAnnBaseFactory, QorBaseUnknown, "QorDrafting",
                     {0x414e4e42, 0x0001, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnnBaseFactory)
QOR_DEFINE_INTERFACE(QorIAnnSet, QorBaseUnknown, "QorDrafting",
                     {0x414e4e42, 0x0001, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnnSet)
