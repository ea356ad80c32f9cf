// The view box of a capture's primary view set: an oriented box whose six faces carry the planes of
// the six principal projection views (front, left, right, top, bottom, rear). The box object and the
// static services over it are in QorZebViewBox.h and QorZebViewBoxToolbox.h.
#pragma once

#include "QorMath3x3Matrix.h"
#include "QorMathPoint.h"
#include "QorOMClassKit.h"
#include "VynViewType.h"

#define QorIZebViewBox_OPS(X)                                                                        \
  /** position 1: recomputes the box for the view set given (the primary view set that keeps it). */ \
  X(HRESULT, Update, (QorBaseUnknown * iViewSet), (iViewSet))                                        \
  /** position 2: the orientation (columns: the box's three axes in space). */                       \
  X(HRESULT, SetOrientation, (const QorMath3x3Matrix& iOrientation), (iOrientation))                 \
  /** position 3: the position point (its meaning follows the position mode). */                     \
  X(HRESULT, SetPosition, (const QorMathPoint& iPosition), (iPosition))                              \
  /** position 4: one dimension, along box axis 0, 1 or 2. */                                        \
  X(HRESULT, SetDimension, (int iIndex, double iValue), (iIndex, iValue))                            \
  /** position 5: the primary view and the view that lies above it. */                               \
  X(HRESULT, SetPrimaryView, (VynViewType iPrimary, VynViewType iAbove), (iPrimary, iAbove))         \
  /** position 6: the position mode. */                                                              \
  X(HRESULT, SetPositionMode, (int iMode), (iMode))                                                  \
  /** position 7: the primary view and the view above it. */                                         \
  X(HRESULT, GetPrimaryView, (VynViewType & oPrimary, VynViewType & oAbove), (oPrimary, oAbove))     \
  /** position 8 */                                                                                  \
  X(HRESULT, GetDimension, (int iIndex, double& oValue), (iIndex, oValue))                           \
  /** position 9 */                                                                                  \
  X(HRESULT, GetOrientation, (QorMath3x3Matrix & oOrientation), (oOrientation))                      \
  /** position 10 */                                                                                 \
  X(HRESULT, GetPosition, (QorMathPoint & oPosition), (oPosition))                                   \
  /** position 11 */                                                                                 \
  X(HRESULT, GetPositionMode, (int& oMode), (oMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebViewBox, QorBaseUnknown, QorIZebViewBox_OPS)
