// The object that stands for a view instance in its sheet's display.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebDelegateVisu_OPS(X)                                  \
  /** position 1: the delegated object; null when there is none. */ \
  X(QorBaseUnknown_var, GetDelegatedObject, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebDelegateVisu, QorBaseUnknown, QorIZebDelegateVisu_OPS)
