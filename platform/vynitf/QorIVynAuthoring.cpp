/*
 * Defines three interfaces over QorBaseUnknown under "QorVynItf" and registers each right after
 * its definition.
 */
#include "QorIVynAuthoring.h"

// The three identifiers differ only in their last byte (0x01, 0x02, 0x03), so a block copied for
// another interface needs a new one.
QOR_DEFINE_INTERFACE(QorIVynCaptureAuxiliaryAccess, QorBaseUnknown, "QorVynItf",
                     {0x56594e49, 0x0a11, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureAuxiliaryAccess)
QOR_DEFINE_INTERFACE(QorIVynCaptureAuxiliaryObject, QorBaseUnknown, "QorVynItf",
                     {0x56594e49, 0x0a11, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureAuxiliaryObject)
QOR_DEFINE_INTERFACE(QorIVynTemplateInstantiationCB, QorBaseUnknown, "QorVynItf",
                     {0x56594e49, 0x0a11, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynTemplateInstantiationCB)
