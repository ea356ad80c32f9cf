/*
 * Defines and registers the interface through which a background editor is reached by its
 * identifier.
 */
#include "interfaces/QorIVynBackgroundEditor.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynBackgroundEditor, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a0b, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0b}})
VYN_REGISTER_INTERFACE(QorIVynBackgroundEditor)
