// The 2D clipping of a view in a layout: its clipping profile and settings, 2D capping, and the
// observers of clipping changes. Every operation returns an HRESULT.
//
// Operations 1 to 23 are the platform's settings of the clipping; they are named here by their
// position and shape (pointer-sized arguments are passed as they come).
#pragma once

#include "QorOMClassKit.h"

class QorIWxnClippingObserver;

#define QorIWxnClipping_OPS(X)                                                                                \
  X(HRESULT, ClippingOperation1, (int iValue), (iValue))                                                      \
  X(HRESULT, ClippingOperation2, (void* iArgument), (iArgument))                                              \
  X(HRESULT, ClippingOperation3, (void* iArgument, double iValue), (iArgument, iValue))                       \
  X(HRESULT, ClippingOperation4, (void* iArgument), (iArgument))                                              \
  X(HRESULT, ClippingOperation5, (void* iArgument1, void* iArgument2), (iArgument1, iArgument2))              \
  X(HRESULT, ClippingOperation6, (void* iArgument), (iArgument))                                              \
  X(HRESULT, ClippingOperation7, (void* iArgument), (iArgument))                                              \
  X(HRESULT, ClippingOperation8, (void* iArgument), (iArgument))                                              \
  X(HRESULT, ClippingOperation9, (double iX, double iY, double iZ, void* iArgument), (iX, iY, iZ, iArgument)) \
  X(HRESULT, ClippingOperation10, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation11, (void* iArgument1, void* iArgument2, void* iArgument3, void* iArgument4),   \
    (iArgument1, iArgument2, iArgument3, iArgument4))                                                         \
  X(HRESULT, ClippingOperation12, (unsigned char* oValue), (oValue))                                          \
  X(HRESULT, ClippingOperation13, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation14, (double iValue), (iValue))                                                  \
  X(HRESULT, ClippingOperation15, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation16, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation17, (unsigned char iValue), (iValue))                                           \
  X(HRESULT, ClippingOperation18, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation19, (double iValue), (iValue))                                                  \
  X(HRESULT, ClippingOperation20, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation21, (void* iArgument), (iArgument))                                             \
  X(HRESULT, ClippingOperation22, (unsigned char iValue), (iValue))                                           \
  X(HRESULT, ClippingOperation23, (void* iArgument), (iArgument))                                             \
  /** position 24: registers an observer of clipping changes. */                                              \
  X(HRESULT, AddClippingObserver, (QorIWxnClippingObserver * iObserver), (iObserver))                         \
  /** position 25: unregisters it. */                                                                         \
  X(HRESULT, RemoveClippingObserver, (QorIWxnClippingObserver * iObserver), (iObserver))                      \
  /** position 26: whether clipping is available (written). */                                                \
  X(HRESULT, IsClippingAvailable, (unsigned char& oAvailable), (oAvailable))                                  \
  /** position 27: whether 2D capping is available (written). */                                              \
  X(HRESULT, IsCappingAvailable, (unsigned char& oAvailable), (oAvailable))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnClipping, QorBaseUnknown, QorIWxnClipping_OPS)
