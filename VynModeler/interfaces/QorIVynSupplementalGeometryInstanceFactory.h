// Builds one instance of a supplemental geometry under its parent.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynSupplementalGeometryInstanceFactory_OPS(X) \
  /** Builds the instance; null on failure. */            \
  X(QorBaseUnknown_var, BuildVynSupplementalGeometryInstance, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSupplementalGeometryInstanceFactory, QorBaseUnknown,
                      QorIVynSupplementalGeometryInstanceFactory_OPS)
