// Descriptor of a virtual PLM object (a link to an object that may not be loaded).
#pragma once

#include "QorOMClassKit.h"

#define PLMIOmbVirtualObjectDescriptor_OPS(X)                                          \
  /** The described object when it is loaded; null otherwise. */                      \
  X(QorBaseUnknown_var, GetDescribedObject, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIOmbVirtualObjectDescriptor, QorBaseUnknown, PLMIOmbVirtualObjectDescriptor_OPS)
