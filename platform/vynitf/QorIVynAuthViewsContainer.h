// The authored (root) view feature of a view-like object.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynAuthViewsContainer_OPS(X)                             \
  /** A list holding the authored view feature, or an empty list. */ \
  X(QorListValQorBaseUnknown_var, ListAuthViews, (), ())             \
  /** The authored view feature; null when there is none. */         \
  X(QorBaseUnknown_var, GetAuthView, (), ())                         \
  /** The same list as ListAuthViews. */                             \
  X(QorListValQorBaseUnknown_var, ListViews, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAuthViewsContainer, QorBaseUnknown, QorIVynAuthViewsContainer_OPS)
