// The print visualisation of an object: the representation drawn when it is printed.
// It adds no operation to the 13 of QorIVisu.
#pragma once

#include "QorIVisu.h"

#define QorIZebPrintGeoVisu_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebPrintGeoVisu, QorIVisu, QorIZebPrintGeoVisu_OPS)
