/*
 * Defines the 2D side display interface, based on QorIVisu as its header declares.
 */
#include "interfaces/QorIVyn2DSideVisu.h"

#include "frame/QorVynRegistration.h"

QOR_DEFINE_INTERFACE(QorIVyn2DSideVisu, QorIVisu, "VynModeler",
                     {0x5b1e7a03, 0x3c2d, 0x4e8f, {0x9a, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}})
VYN_REGISTER_INTERFACE(QorIVyn2DSideVisu)
