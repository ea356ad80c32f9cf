// The modeler's PLM view of an instance (also of representation instances).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynPLMInstance_OPS(X)                                                            \
  /** position 1: the reference the instance instantiates; null when none. */                \
  X(QorBaseUnknown_var, GetReference, (), ())                                                \
  /** position 2: the father, the reference that aggregates the instance; null when none. */ \
  X(QorBaseUnknown_var, GetFather, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPLMInstance, QorBaseUnknown, QorIVynPLMInstance_OPS)
