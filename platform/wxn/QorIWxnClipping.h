// The 2D clipping of a view in a layout: its clipping profile and settings, 2D capping, and the
// observers of clipping changes. Every operation returns an HRESULT.
//
// Operations 1 to 23 are the platform's settings of the clipping profile, the clipping and the 2D
// capping; pointer-sized arguments are the platform's structures, passed as they come.
#pragma once

#include "QorOMClassKit.h"

class QorIWxnClippingObserver;

#define QorIWxnClipping_OPS(X)                                                                                      \
  /** position 1: the kind of clipping. */                                                                          \
  X(HRESULT, SetClippingMode, (int iMode), (iMode))                                                                 \
  /** position 2: the clipping profile. */                                                                          \
  X(HRESULT, SetClippingProfile, (void* iProfile), (iProfile))                                                      \
  /** position 3: a profile with the offset kept around it. */                                                      \
  X(HRESULT, SetClippingProfileOffset, (void* iProfile, double iOffset), (iProfile, iOffset))                       \
  /** position 4: the clipping profile (written). */                                                                \
  X(HRESULT, GetClippingProfile, (void* oProfile), (oProfile))                                                      \
  /** position 5: the rectangular frame of the clipping, by two corners. */                                         \
  X(HRESULT, SetClippingFrame, (void* iFirstCorner, void* iSecondCorner), (iFirstCorner, iSecondCorner))            \
  /** position 6: that frame (written). */                                                                          \
  X(HRESULT, GetClippingFrame, (void* oFrame), (oFrame))                                                            \
  /** position 7: the context the clipping is computed in. */                                                       \
  X(HRESULT, SetClippingContext, (void* iContext), (iContext))                                                      \
  /** position 8: drops a clipping profile. */                                                                      \
  X(HRESULT, RemoveClippingProfile, (void* iProfile), (iProfile))                                                   \
  /** position 9: the direction of the clipping, in a context. */                                                   \
  X(HRESULT, SetClippingDirection, (double iX, double iY, double iZ, void* iContext), (iX, iY, iZ, iContext))       \
  /** position 10: that direction (written). */                                                                     \
  X(HRESULT, GetClippingDirection, (void* oDirection), (oDirection))                                                \
  /** position 11: the bounds of the clipped area (written). */                                                     \
  X(HRESULT, GetClippingBounds, (void* oXMin, void* oYMin, void* oXMax, void* oYMax), (oXMin, oYMin, oXMax, oYMax)) \
  /** position 12: whether the clipping is active (written). */                                                     \
  X(HRESULT, IsClippingActive, (unsigned char* oActive), (oActive))                                                 \
  /** position 13: the line style of the clipping outline. */                                                       \
  X(HRESULT, SetClippingLineStyle, (void* iStyle), (iStyle))                                                        \
  /** position 14: the thickness of the clipping outline. */                                                        \
  X(HRESULT, SetClippingLineThickness, (double iThickness), (iThickness))                                           \
  /** position 15: the line style of the outline (written). */                                                      \
  X(HRESULT, GetClippingLineStyle, (void* oStyle), (oStyle))                                                        \
  /** position 16: the hatching of the 2D capping. */                                                               \
  X(HRESULT, SetCappingHatching, (void* iHatching), (iHatching))                                                    \
  /** position 17: whether the 2D capping is drawn. */                                                              \
  X(HRESULT, SetCappingActive, (unsigned char iActive), (iActive))                                                  \
  /** position 18: the hatching of the capping (written). */                                                        \
  X(HRESULT, GetCappingHatching, (void* oHatching), (oHatching))                                                    \
  /** position 19: the scale of the capping's hatching. */                                                          \
  X(HRESULT, SetCappingHatchingScale, (double iScale), (iScale))                                                    \
  /** position 20: that scale (written). */                                                                         \
  X(HRESULT, GetCappingHatchingScale, (void* oScale), (oScale))                                                     \
  /** position 21: the colour of the capping. */                                                                    \
  X(HRESULT, SetCappingColor, (void* iColor), (iColor))                                                             \
  /** position 22: switches the clipping on or off. */                                                              \
  X(HRESULT, SetClippingActive, (unsigned char iActive), (iActive))                                                 \
  /** position 23: the colour of the capping (written). */                                                          \
  X(HRESULT, GetCappingColor, (void* oColor), (oColor))                                                             \
  /** position 24: registers an observer of clipping changes. */                                                    \
  X(HRESULT, AddClippingObserver, (QorIWxnClippingObserver * iObserver), (iObserver))                               \
  /** position 25: unregisters it. */                                                                               \
  X(HRESULT, RemoveClippingObserver, (QorIWxnClippingObserver * iObserver), (iObserver))                            \
  /** position 26: whether clipping is available (written). */                                                      \
  X(HRESULT, IsClippingAvailable, (unsigned char& oAvailable), (oAvailable))                                        \
  /** position 27: whether 2D capping is available (written). */                                                    \
  X(HRESULT, IsCappingAvailable, (unsigned char& oAvailable), (oAvailable))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnClipping, QorBaseUnknown, QorIWxnClipping_OPS)
