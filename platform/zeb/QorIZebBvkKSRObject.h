// The graphic side of a BVK object: its representation and its name.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIZebBvkKSRObject_OPS(X)                                                             \
  /** position 1: the graphic representation the object carries (a representation of the scene \
      graph, held with a reference; null: none). */                                            \
  X(HRESULT, SetGraphicRep, (QorBaseUnknown * iRep), (iRep))                                   \
  /** position 2: the object's name. */                                                        \
  X(HRESULT, SetName, (const QorUnicodeString& iName), (iName))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkKSRObject, QorBaseUnknown, QorIZebBvkKSRObject_OPS)
