// The reference view and the father of an instance placed in an annotation set or a capture.
#pragma once

#include "QorIVynView.h"

#define QorIVynFatherAccess_OPS(X)             \
  X(QorIVynView_var, GetReferenceView, (), ()) \
  X(QorBaseUnknown_var, GetFather, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynFatherAccess, QorBaseUnknown, QorIVynFatherAccess_OPS)
