// What builds the BVK view of an object (views, diagrams, captures, result views, MBD views).
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkViewProvider_OPS(X)                                                            \
  /** position 1: the BVK view of the object (the object's stream is given); null on failure. */ \
  X(QorIZebBvkView_var, CreateZebBvkView, (const QorBaseUnknown_var& iObject), (iObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkViewProvider, QorBaseUnknown, QorIZebBvkViewProvider_OPS)
