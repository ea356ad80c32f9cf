// The visualisation of an object written to a BVK review stream.
// It adds no operation to the 13 of QorIVisu.
#pragma once

#include "QorIVisu.h"

#define QorIZebBvkVisu_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkVisu, QorIVisu, QorIZebBvkVisu_OPS)
