// The supplemental geometry held by an object.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynSupplementalGeometriesContainer_OPS(X)                        \
  /** The supplemental geometry instances, in the container's order. */      \
  X(QorListValQorBaseUnknown_var, ListSupplementalGeometryInstances, (), ()) \
  /** The supplemental geometries that those instances instantiate. */       \
  X(QorListValQorBaseUnknown_var, ListSupplementalGeometries, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSupplementalGeometriesContainer, QorBaseUnknown,
                      QorIVynSupplementalGeometriesContainer_OPS)
