// Marker of the supplemental geometries of the drawing infrastructure.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebSupplementalGeometry_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSupplementalGeometry, QorBaseUnknown, QorIZebSupplementalGeometry_OPS)
