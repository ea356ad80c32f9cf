// The public side of a Tolvar owner: what the drawing infrastructure and the visualisation ask an
// owner about the Tolvar it holds (its descriptor, its loading and display).
#pragma once

#include "QorOMClassKit.h"

#define QorIZebTolvarOwner_OPS(X)                                                                \
  /** position 1: the descriptor of the Tolvar's target; S_FALSE and null when there is none. */ \
  X(HRESULT, GetTolvarDescriptor, (QorBaseUnknown_var & oDescriptor), (oDescriptor))             \
  /** position 2: loads what the Tolvar's descriptor designates (1: also when it is loaded). */  \
  X(HRESULT, LoadTolvarDescriptor, (int iFlag), (iFlag))                                         \
  /** position 3: whether the owner holds a Tolvar. */                                           \
  X(HRESULT, HasTolvar, (unsigned char& oHas), (oHas))                                           \
  /** position 4: the component that owns the Tolvar. */                                         \
  X(QorBaseUnknown_var, GetTolvarOwner, (), ())                                                  \
  /** position 5: whether the Tolvar is shown. */                                                \
  X(HRESULT, IsTolvarShown, (unsigned char& oShown), (oShown))                                   \
  /** position 6: shows the Tolvar. */                                                           \
  X(HRESULT, ShowTolvar, (), ())                                                                 \
  /** position 7: hides the Tolvar. */                                                           \
  X(HRESULT, HideTolvar, (), ())                                                                 \
  /** position 8: removes the Tolvar from its owner. */                                          \
  X(HRESULT, RemoveTolvar, (), ())                                                               \
  /** position 9: brings the Tolvar in line with its owner again (a background that starts to    \
      follow the owner asks for it). */                                                          \
  X(HRESULT, RefreshTolvar, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebTolvarOwner, QorBaseUnknown, QorIZebTolvarOwner_OPS)
