// The gap properties of a view, kept by its core authoring view: the kind of gap, its size, its
// priority and its colour.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynGapProperties_OPS(X)                                                              \
  /** The kind of gap (0 none, 1 at crossings, 2 at ends; 0 at first). */                        \
  X(int, GetGapType, (), ())                                                                     \
  /** E_INVALIDARG outside 0..2; S_FALSE when in place already. */                               \
  X(HRESULT, SetGapType, (int iType), (iType))                                                   \
  /** The size of a gap in sheet units (0.0 at first). */                                        \
  X(double, GetGapSize, (), ())                                                                  \
  /** E_INVALIDARG when negative or not finite; S_FALSE when in place already. */                \
  X(HRESULT, SetGapSize, (double iSize), (iSize))                                                \
  /** The priority of the view's gaps over those of other views (0 at first). */                 \
  X(int, GetGapPriority, (), ())                                                                 \
  /** E_INVALIDARG when negative; S_FALSE when in place already. */                              \
  X(HRESULT, SetGapPriority, (int iPriority), (iPriority))                                       \
  /** The colour of the gaps (packed RGBA); E_INVALIDARG for a null pointer. */                  \
  X(HRESULT, SetGapColor, (const unsigned int* iRGBA), (iRGBA))                                  \
  /** Writes the colour and answers 1 when the view has one of its own; 0 (nothing written) when \
      it has none or the pointer is null. */                                                     \
  X(int, GetGapColor, (unsigned int* oRGBA), (oRGBA))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynGapProperties, QorBaseUnknown, QorIVynGapProperties_OPS)
