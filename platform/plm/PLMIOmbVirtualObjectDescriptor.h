// Descriptor of a virtual PLM object (a link to an object that may not be loaded).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define PLMIOmbVirtualObjectDescriptor_OPS(X)                                                              \
  /** position 1: designates the objects, root first (PLM components, then optionally an object inside the \
      last). */                                                                                            \
  X(HRESULT, SetDesignatedObjects, (const QorListValQorBaseUnknown_var& iObjects), (iObjects))             \
  /** position 2: completes the descriptor once its objects are set. */                                    \
  X(HRESULT, CompleteDescriptor, (), ())                                                                   \
  /** positions 3-6: root component, intermediate components, leaf component, target object. */            \
  X(HRESULT, GetRootComponent, (QorBaseUnknown_var & oRoot), (oRoot))                                      \
  X(HRESULT, ListIntermediateComponents, (QorListValQorBaseUnknown_var & oComponents), (oComponents))      \
  X(HRESULT, GetLeafComponent, (QorBaseUnknown_var & oLeaf), (oLeaf))                                      \
  X(HRESULT, GetTargetObject, (const IID& iIID, QorBaseUnknown_var& oTarget), (iIID, oTarget))             \
  /** position 7: the designated PLM object. */                                                            \
  X(HRESULT, GetPLMObject, (QorBaseUnknown_var & oObject), (oObject))                                      \
  /** position 8: the representation instance that holds the target. */                                    \
  X(HRESULT, GetRepInstance, (QorBaseUnknown_var & oRepInstance), (oRepInstance))                          \
  /** position 9: the described object when it is loaded; null otherwise. */                               \
  X(QorBaseUnknown_var, GetDescribedObject, (), ())                                                        \
  /** position 10: the descriptor's own validity check. */                                                 \
  X(HRESULT, CheckValidity, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIOmbVirtualObjectDescriptor, QorBaseUnknown, PLMIOmbVirtualObjectDescriptor_OPS)
