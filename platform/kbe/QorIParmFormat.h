// The display format of a knowledge parameter's value (a scale shown as "1:2", a length in a unit).
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIParmFormat_OPS(X)                                                          \
  /** position 1: the kind of format ("Scale", ...). */                                \
  X(QorUnicodeString, GetFormatName, (), ())                                           \
  /** position 2: the object the format takes its rules from (may be null or gone). */ \
  X(QorBaseUnknown_var, GetFormatContext, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIParmFormat, QorBaseUnknown, QorIParmFormat_OPS)
