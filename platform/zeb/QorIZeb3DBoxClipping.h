// The clipping box of a view's 3D clipping: four corner points read by the box type, and its own
// activation.
#pragma once

#include "QorMathPoint.h"
#include "QorOMClassKit.h"

#define QorIZeb3DBoxClipping_OPS(X)                                                                      \
  /** Sets the box: E_INVALIDARG for an undefined type or corners that enclose no volume. */             \
  X(HRESULT, SetBoxObject,                                                                               \
    (const QorMathPoint& iCorner1, const QorMathPoint& iCorner2, const QorMathPoint& iCorner3,           \
     const QorMathPoint& iCorner4, const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& iType),          \
    (iCorner1, iCorner2, iCorner3, iCorner4, iType))                                                     \
  /** Writes the box; S_FALSE with nothing written when there is none. */                                \
  X(HRESULT, GetBoxObject,                                                                               \
    (QorMathPoint & oCorner1, QorMathPoint & oCorner2, QorMathPoint & oCorner3, QorMathPoint & oCorner4, \
     QorIZeb3DBoxClipping::QorZeb3DBoxClippingType & oType),                                             \
    (oCorner1, oCorner2, oCorner3, oCorner4, oType))                                                     \
  /** S_OK; S_FALSE when in place already. Any non-zero value is TRUE. */                                \
  X(HRESULT, SetBoxActivation, (unsigned char iActive), (iActive))                                       \
  X(unsigned char, GetBoxActivation, (), ())                                                             \
  /** Whether the object can be clipped by a box at all. */                                              \
  X(unsigned char, IsBoxClippingAvailable, (), ())                                                       \
  /** Whether a box is defined. */                                                                       \
  X(bool, HasBoxObject, (), ())

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIZeb3DBoxClipping, QorBaseUnknown)
/// How the four corners are read. Parallelepiped: the first corner and the ends of the three edges
/// that leave it. ViewDepth: the first three corners frame the view's rectangle (origin, end of the
/// first edge, end of the second edge); the fourth gives the depth along the normal of that frame.
enum QorZeb3DBoxClippingType : int {
  QorZeb3DBoxUndefined = 0,
  QorZeb3DBoxParallelepiped = 1,
  QorZeb3DBoxViewDepth = 2
};
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIZeb3DBoxClipping, QorBaseUnknown, QorIZeb3DBoxClipping_OPS)
