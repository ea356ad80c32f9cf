// Which modeler owns an object, as the PLM layer asks it (for its event services).
#pragma once

#include "QorOMClassKit.h"
#include "QorString.h"

#define PLMIMacroModelerAccess_OPS(X)                  \
  /** The name of the modeler that owns the object. */ \
  X(QorString, GetModelerName, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIMacroModelerAccess, QorBaseUnknown, PLMIMacroModelerAccess_OPS)
