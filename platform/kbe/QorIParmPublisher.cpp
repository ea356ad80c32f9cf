/*
 * Defines and registers the interfaces used to visit an object's children, to read and describe
 * its attributes, and to add a type library. Each derives directly from QorBaseUnknown, so none of
 * them stands in for another.
 */
#include "QorIParmPublisher.h"

// The identifiers in this group differ only in their first field and last byte; a definition
// copied for a new interface must change these to stay distinct.
QOR_DEFINE_INTERFACE(QorIVisitor, QorBaseUnknown, "QorKBE",
                     {0x4b42e013, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x13}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVisitor)
QOR_DEFINE_INTERFACE(QorIParmPublisher, QorBaseUnknown, "QorKBE",
                     {0x4b42e014, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x14}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIParmPublisher)
QOR_DEFINE_INTERFACE(QorIInstanceAttributes, QorBaseUnknown, "QorKBE",
                     {0x4b42e015, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x15}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIInstanceAttributes)
QOR_DEFINE_INTERFACE(QorIAttributesDescription, QorBaseUnknown, "QorKBE",
                     {0x4b42e016, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x16}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAttributesDescription)
QOR_DEFINE_INTERFACE(QorIAddTypeLibrary, QorBaseUnknown, "QorKBE",
                     {0x4b42e017, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x17}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAddTypeLibrary)
