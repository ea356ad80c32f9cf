// A knowledge value: a text, a number, or an object that the value holds.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIValue_OPS(X)                                               \
  /* position 1: the value's text form (empty for an object value) */  \
  X(QorUnicodeString, AsString, (), ())                                \
  /* position 2: the object the value holds (null for a text value) */ \
  X(QorBaseUnknown_var, AsObject, (), ())                              \
  /* position 3: the value as a real (0 when it holds none) */         \
  X(double, AsReal, (), ())                                            \
  /* position 4: the value as an integer (0 when it holds none) */     \
  X(int, AsInteger, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIValue, QorBaseUnknown, QorIValue_OPS)
