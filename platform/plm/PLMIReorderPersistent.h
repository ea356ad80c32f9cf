// The persistent order of the children of a PLM object, as the PLM services ask its owner: list the
// children in their stored order, apply a new order, and tell whether a child may be moved.
#pragma once

#include "QorIPLMComponent.h"
#include "QorListVal.h"

/// A list of PLM components. Every entry a callee puts in holds a reference for the caller, who
/// releases each entry; the list itself releases nothing.
class QorListPtrQorIPLMComponent : public QorListPtr<QorIPLMComponent> {};

#define PLMIReorderPersistent_OPS(X)                                                                             \
  /** Applies a new order: the children of the first list, in their stored order, give their                     \
      places to the children of the second list, in its order. */                                                \
  X(HRESULT, SetChildrenOrder, (QorListPtrQorIPLMComponent & iChildren, QorListPtrQorIPLMComponent & iNewOrder), \
    (iChildren, iNewOrder))                                                                                      \
  /** Appends the children of one listing mode to the (empty) output, in their stored order. */                  \
  X(HRESULT, GetChildrenOrder, (int iMode, QorListPtrQorIPLMComponent& oChildren), (iMode, oChildren))           \
  /** Whether a child may be reordered: 0 when it may. */                                                        \
  X(HRESULT, GetReorderStatus, (QorIPLMComponent * iChild, int& oStatus), (iChild, oStatus))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIReorderPersistent, QorBaseUnknown, PLMIReorderPersistent_OPS)
