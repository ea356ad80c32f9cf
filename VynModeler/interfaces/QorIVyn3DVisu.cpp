/*
 * Defines the 3D display interface on QorIVisu, with an identifier of its own.
 */
#include "interfaces/QorIVyn3DVisu.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVyn3DVisu, QorIVisu, "VynModeler",
                     {0x5b1e7a04, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}})
VYN_REGISTER_INTERFACE(QorIVyn3DVisu)
