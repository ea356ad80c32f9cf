// The private side of a view's 3D clipping: the descriptions of its space objects, the status of
// their volume results, the master object and the isolation from the volume links.
#pragma once

#include "QorOMClassKit.h"

#define QorIZeb3DClippingPrivate_OPS(X)                                                                         \
  /** The description of the space object linked at the 1-based index (the object itself); E_FAIL and           \
      null when it is gone; E_INVALIDARG outside 1..count. */                                                   \
  X(HRESULT, GetSpaceObjectDescription, (int iIndex, QorBaseUnknown_var& oDescription), (iIndex, oDescription)) \
  /** Sets the error status and its detail of the volume result of the link at the index; S_FALSE when          \
      in place already; E_INVALIDARG outside 1..count. */                                                       \
  X(HRESULT, SetVolumeResultErrorStatus, (int iIndex, int iStatus, int iDetail), (iIndex, iStatus, iDetail))    \
  /** The root product of the clipping (its master object); S_FALSE and null when none is set. */               \
  X(HRESULT, GetRootProduct, (QorBaseUnknown_var & oRootProduct), (oRootProduct))                               \
  /** Sets the master object (kept weakly; null forgets it). */                                                 \
  X(HRESULT, SetMasterObj, (const QorBaseUnknown_var& iMaster), (iMaster))                                      \
  /** Cuts the clipping off its volume links: every volume result is dropped; S_FALSE when isolated. */         \
  X(HRESULT, IsolateFromVolumeLink, (), ())                                                                     \
  /** S_OK when isolated, S_FALSE when not. */                                                                  \
  X(HRESULT, IsIsolatedFromVolumeLink, (), ())                                                                  \
  /** Resets the status of every volume result; S_FALSE when none had one. */                                   \
  X(HRESULT, RemoveAllVolumeResults, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb3DClippingPrivate, QorBaseUnknown, QorIZeb3DClippingPrivate_OPS)
