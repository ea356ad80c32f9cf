// The factory of a view's visualisation filters.
#pragma once

#include "QorOMClassKit.h"

#define QorIWxnVisuFilterFactory_OPS(X)                                                              \
  /** position 1: a new filter of the kind for the context. */                                       \
  X(HRESULT, CreateVisuFilter, (QorBaseUnknown * iContext, QorBaseUnknown_var & oFilter, int iKind), \
    (iContext, oFilter, iKind))                                                                      \
  /** position 2: a new filter made from a stored definition for the context. */                     \
  X(HRESULT, CreateVisuFilterFromDefinition,                                                         \
    (QorBaseUnknown * iDefinition, QorBaseUnknown * iContext, QorBaseUnknown_var & oFilter),         \
    (iDefinition, iContext, oFilter))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnVisuFilterFactory, QorBaseUnknown, QorIWxnVisuFilterFactory_OPS)
