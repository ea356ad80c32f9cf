// The 3D clipping of a view: whether it is active, which side remains, its sag, and the space
// objects that clip (linked by reference, 1-based indices).
#pragma once

#include "QorOMClassKit.h"

#define QorIZeb3DClipping_OPS(X)                                                                    \
  /** S_OK; S_FALSE when the value is in place already. Any non-zero value is TRUE. */              \
  X(HRESULT, SetActivation, (unsigned char iActive), (iActive))                                     \
  X(unsigned char, GetActivation, (), ())                                                           \
  /** TRUE keeps what lies inside the clipping volume, FALSE what lies outside (TRUE at first). */  \
  X(HRESULT, SetClipINorOUT, (unsigned char iInside), (iInside))                                    \
  X(unsigned char, GetClipINorOUT, (), ())                                                          \
  /** The sag of the clipped visualisation; 0 leaves it to the visualisation; E_INVALIDARG when     \
      negative or not a number. */                                                                  \
  X(HRESULT, SetSAG3D, (double iSag), (iSag))                                                       \
  X(double, GetSAG3D, (), ())                                                                       \
  /** S_OK when the object may be linked; S_FALSE when it is linked already; E_INVALIDARG for null; \
      E_FAIL for the clipped object itself. */                                                      \
  X(HRESULT, CheckSpaceObjectLinkBeforeStore, (const QorBaseUnknown_var& iObject), (iObject))       \
  /** S_OK when the link at the index still designates an object; E_FAIL when it is gone;           \
      E_INVALIDARG outside 1..count. */                                                             \
  X(HRESULT, CheckSpaceObjectLinkWhenStored, (int iIndex), (iIndex))                                \
  /** Links the object after the check above (its answer when it is not S_OK). */                   \
  X(HRESULT, AddSpaceObjectLink, (const QorBaseUnknown_var& iObject), (iObject))                    \
  X(int, GetSpaceObjectLinkCount, (), ())                                                           \
  /** The object at the index; E_FAIL and null when it is gone; E_INVALIDARG outside 1..count. */   \
  X(HRESULT, GetSpaceObjectLink, (int iIndex, QorBaseUnknown_var& oObject), (iIndex, oObject))      \
  /** The volume result error status of the link (0: none); E_INVALIDARG outside 1..count. */       \
  X(HRESULT, GetSpaceObjectLinkStatus, (int iIndex, int& oStatus), (iIndex, oStatus))               \
  X(HRESULT, RemoveSpaceObjectLink, (int iIndex), (iIndex))                                         \
  /** S_FALSE when nothing was linked. */                                                           \
  X(HRESULT, RemoveAllSpaceObjectLink, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb3DClipping, QorBaseUnknown, QorIZeb3DClipping_OPS)
