// A knowledge value: a text, or an object that the value holds.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIValue_OPS(X)                                               \
  /* position 1: the value's text form (empty for an object value) */  \
  X(QorUnicodeString, AsString, (), ())                                \
  /* position 2: the object the value holds (null for a text value) */ \
  X(QorBaseUnknown_var, AsObject, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIValue, QorBaseUnknown, QorIValue_OPS)
