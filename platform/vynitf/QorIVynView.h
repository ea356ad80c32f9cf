// A view of the modeler (views, diagrams, location plans, captures, MBD views, background views).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynView_OPS(X)                  \
  /** The frame visibility code, 0 or 1. */ \
  X(int, GetFrameVisibility, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynView, QorBaseUnknown, QorIVynView_OPS)
