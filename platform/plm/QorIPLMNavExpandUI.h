// The expand hooks of the PLM navigation's user interface: what an object adds when the navigation
// tree expands it.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIPLMNavExpandUI_OPS(X)                                                             \
  /** Whether the object shows an expand handle in the navigation tree (0: no). */            \
  X(int, CanExpand, (QorBaseUnknown * iObject), (iObject))                                    \
  /** Appends the entries the object shows below itself when expanded; the count appended. */ \
  X(int, Expand, (QorBaseUnknown * iObject, QorListValQorBaseUnknown_var & ioEntries), (iObject, ioEntries))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavExpandUI, QorBaseUnknown, QorIPLMNavExpandUI_OPS)
