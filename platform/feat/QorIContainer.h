// A feature container: the features of one applicative content of a PLM object.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIContainer_OPS(X)                                                                   \
  /** position 1: appends the container's features in the order they were added. */            \
  X(HRESULT, ListMembers, (QorListValQorBaseUnknown_var & ioMembers), (ioMembers))             \
  /** position 2: the PLM object that owns the container (a reference or a representation). */ \
  X(QorBaseUnknown_var, GetContainerOwner, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIContainer, QorBaseUnknown, QorIContainer_OPS)
