// The 2D visualisation of an object: its representation drawn in a 2D viewer.
// It adds no operation to the 13 of QorIVisu.
#pragma once

#include "QorIVisu.h"

#define QorI2DGeoVisu_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorI2DGeoVisu, QorIVisu, QorI2DGeoVisu_OPS)
