// A feature (specification object) of the feature modeler.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorISpecObject_OPS(X)                                                                        \
  /** position 1: the father feature; null for a root feature. */                                    \
  X(QorBaseUnknown_var, GetFather, (), ())                                                           \
  /** position 2: the feature's type name (its late type). */                                        \
  X(HRESULT, GetSpecType, (QorUnicodeString & oType), (oType))                                       \
  /** position 3: the container that holds the feature; null when none. */                           \
  X(QorBaseUnknown_var, GetFeatContainer, (), ())                                                    \
  /** position 4: recomputes the feature (its QorIBuild when it answers one; else S_OK). */          \
  X(HRESULT, Build, (), ())                                                                          \
  /** position 5: removes an object of the feature (itself or a child): QorSpecObjectExt::Remove. */ \
  X(void, Remove, (const QorBaseUnknown_var& iObject, int iFlag), (iObject, iFlag))                  \
  /** position 6: non-zero when the object may be removed. */                                        \
  X(int, CanRemove, (const QorBaseUnknown_var& iObject), (iObject))                                  \
  /** position 7: brings the feature up to date. */                                                  \
  X(HRESULT, Update, (const QorBaseUnknown_var& iObject), (iObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISpecObject, QorBaseUnknown, QorISpecObject_OPS)

#define QorISpecObjectChildren_OPS(X)                                           \
  /** position 1: appends the child features of the feature, in their order. */ \
  X(HRESULT, ListChildren, (QorListValQorBaseUnknown_var & ioChildren), (ioChildren))

/// The child features of a feature (the features it aggregates as children).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISpecObjectChildren, QorBaseUnknown, QorISpecObjectChildren_OPS)
