// The 3D visualisation of an object: its representation shown in a 3D viewer.
// It adds no operation to the 13 of QorIVisu.
#pragma once

#include "QorIVisu.h"

#define QorI3DGeoVisu_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorI3DGeoVisu, QorIVisu, QorI3DGeoVisu_OPS)
