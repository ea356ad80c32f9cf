// The extended 2D visualisation of an object as the print engine asks for it in 3D prints. It adds
// no operation to the 13 of QorIVisu.
#pragma once

#include "QorIVisu.h"

#define QorIZebX2DGeoVisu_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebX2DGeoVisu, QorIVisu, QorIZebX2DGeoVisu_OPS)
