// An observer of the 3D clipping of a view: told of each kind of change of the clipping it watches.
// The first argument is always the object that carries the clipping.
#pragma once

#include "QorOMClassKit.h"

#define QorIZeb3DClippingObserver_OPS(X)                                                                              \
  /** Activation or box of the clipping changed. */                                                                   \
  X(void, On3DClippingModified0, (const QorBaseUnknown_var& iObject), (iObject))                                      \
  X(void, OnSetClipINorOUT, (const QorBaseUnknown_var& iObject), (iObject))                                           \
  X(void, OnSetSAG3D, (const QorBaseUnknown_var& iObject), (iObject))                                                 \
  /** A space object was linked at the 1-based index. */                                                              \
  X(void, OnSetSpaceObjectLink, (const QorBaseUnknown_var& iObject, int iIndex), (iObject, iIndex))                   \
  /** The space object at the 1-based index was unlinked. */                                                          \
  X(void, OnRemoveSpaceObjectLink, (const QorBaseUnknown_var& iObject, int iIndex), (iObject, iIndex))                \
  X(void, OnRemoveAllSpaceObjectLink, (const QorBaseUnknown_var& iObject), (iObject))                                 \
  /** The volume result of a link (index) got an error status and a detail. */                                        \
  X(void, OnVolumeResultErrorStatusChange, (const QorBaseUnknown_var& iObject, int iIndex, int iStatus, int iDetail), \
    (iObject, iIndex, iStatus, iDetail))                                                                              \
  /** The breakouts of the clipping changed. */                                                                       \
  X(void, On3DClippingModified7, (const QorBaseUnknown_var& iObject), (iObject))                                      \
  X(void, OnSetBreakoutProperties, (const QorBaseUnknown_var& iObject), (iObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb3DClippingObserver, QorBaseUnknown, QorIZeb3DClippingObserver_OPS)
