/*
 * Defines and registers the interface that places a node relative to its father, separate from
 * QorIVynNodeCapture.
 */
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVynNodeCapturePositioning, QorBaseUnknown, "VynModeler",
                     {0x5b1e7a1a, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1a}})
VYN_REGISTER_INTERFACE(QorIVynNodeCapturePositioning)
