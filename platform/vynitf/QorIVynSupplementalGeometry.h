// Supplemental geometry: its 3D shape and 3D shape instance; marker of its instances.
#pragma once

#include "QorIVyn3DShape.h"

#define QorIVynSupplementalGeometry_OPS(X)  \
  X(QorIVyn3DShape_var, Get3DShape, (), ()) \
  X(QorIVyn3DShapeInstance_var, Get3DShapeInstance, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSupplementalGeometry, QorBaseUnknown, QorIVynSupplementalGeometry_OPS)

#define QorIVynSupplementalGeometryInstance_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSupplementalGeometryInstance, QorBaseUnknown,
                      QorIVynSupplementalGeometryInstance_OPS)
