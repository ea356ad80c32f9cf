// The format of a knowledge parameter: what its value is shown with.
#pragma once

#include "QorIParmFormat.h"

#define QorIHvlParmFormatAccess_OPS(X)                                                 \
  /** position 1: shows the value with this format (null: the parameter's default). */ \
  X(HRESULT, SetFormat, (QorIParmFormat * iFormat), (iFormat))                         \
  /** position 2: the format set last; null when none. */                              \
  X(QorIParmFormat_var, GetFormat, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlParmFormatAccess, QorBaseUnknown, QorIHvlParmFormatAccess_OPS)
