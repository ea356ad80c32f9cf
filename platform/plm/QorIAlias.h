// The alias of an object: the name it is shown by.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAlias_OPS(X)                                    \
  /** position 1: the object's alias (its display name). */ \
  X(QorUnicodeString, GetAlias, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAlias, QorBaseUnknown, QorIAlias_OPS)
