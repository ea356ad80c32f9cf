// The modeler's PLM view of any of its entities.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynPLMEntity_OPS(X)                                                                  \
  /** position 1: the object's PLM component (the client-core object), null when it has none. */ \
  X(QorBaseUnknown_var, GetPLMComponent, (), ())                                                 \
  /** position 2: the PLM core type of the entity itself (see QorPLMCoreType). */                \
  X(int, GetCoreType, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPLMEntity, QorBaseUnknown, QorIVynPLMEntity_OPS)
