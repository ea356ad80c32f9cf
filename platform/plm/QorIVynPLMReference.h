// The modeler's PLM view of a reference (also of representation references).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynPLMReference_OPS(X)                                                                             \
  /** position 1: appends the children aggregated under the reference with one PLM core type                   \
      (1 instances, 3 representation instances, 4 connections), in the order they were aggregated; the         \
      list is not cleared. */                                                                                  \
  X(HRESULT, ListChildren, (int iCoreType, QorListValQorBaseUnknown_var& ioChildren), (iCoreType, ioChildren)) \
  /** position 2: appends every instance of the reference, under any father, in creation order; the list       \
      is not cleared. */                                                                                       \
  X(HRESULT, ListInstances, (QorListValQorBaseUnknown_var & ioInstances), (ioInstances))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPLMReference, QorBaseUnknown, QorIVynPLMReference_OPS)
