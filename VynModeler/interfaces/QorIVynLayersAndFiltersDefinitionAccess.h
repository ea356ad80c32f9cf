// Access to the object that holds the layers and filters definition of a view.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynLayersAndFiltersDefinitionAccess_OPS(X)                      \
  /** The definition holder, lent: no reference is added for the caller. */ \
  X(HRESULT, GetLayersAndFiltersDefinition, (QorBaseUnknown * &oDefinition), (oDefinition))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynLayersAndFiltersDefinitionAccess, QorBaseUnknown,
                      QorIVynLayersAndFiltersDefinitionAccess_OPS)
