// The primary view set of a capture: the view box whose projections the followers take.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCapture.h"
#include "QorIZebViewBox.h"
#include "QorMath3x3Matrix.h"
#include "QorMathPoint.h"
#include "QorMathTransformation.h"
#include "QorOMClassKit.h"
#include "VynViewType.h"

#define QorIVynPrimaryViewSet_OPS(X)                                                                        \
  /** The capture that holds the view set; S_OK with a null handle when none is found. */                   \
  X(HRESULT, GetCapture, (QorIVynCapture_var & oCapture), (oCapture))                                       \
  /** The placement of the projection plane of the view type in the view box. */                            \
  X(HRESULT, GetProjectionTransformation, (VynViewType iViewType, QorMathTransformation & oTransformation), \
    (iViewType, oTransformation))                                                                           \
  /** Recomputes the view box and brings the capture in line with it. */                                    \
  X(HRESULT, UpdateViewBox, (), ())                                                                         \
  /** Sets and stores the orientation of the view box. */                                                   \
  X(HRESULT, SetViewBoxOrientation, (const QorMath3x3Matrix& iOrientation), (iOrientation))                 \
  /** The orientation of the view box. */                                                                   \
  X(HRESULT, GetViewBoxOrientation, (QorMath3x3Matrix & oOrientation), (oOrientation))                      \
  /** Sets and stores the position of the view box. */                                                      \
  X(HRESULT, SetViewBoxPosition, (const QorMathPoint& iPosition), (iPosition))                              \
  /** The position of the view box. */                                                                      \
  X(HRESULT, GetViewBoxPosition, (QorMathPoint & oPosition), (oPosition))                                   \
  /** Sets and stores one dimension of the view box. */                                                     \
  X(HRESULT, SetViewBoxDimension, (int iDimensionIndex, double iValue), (iDimensionIndex, iValue))          \
  /** One dimension of the view box. */                                                                     \
  X(HRESULT, GetViewBoxDimension, (int iDimensionIndex, double& oValue), (iDimensionIndex, oValue))         \
  /** Sets and stores the position mode of the view box. */                                                 \
  X(HRESULT, SetViewBoxPosMode, (int iMode), (iMode))                                                       \
  /** The position mode of the view box. */                                                                 \
  X(HRESULT, GetViewBoxPosMode, (int& oMode), (oMode))                                                      \
  /** Stores the values of another view box. */                                                             \
  X(HRESULT, SetViewBox, (const QorIZebViewBox_var& iViewBox), (iViewBox))                                  \
  /** The view box, built on first use. */                                                                  \
  X(HRESULT, GetViewBox, (QorIZebViewBox_var & oViewBox), (oViewBox))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynPrimaryViewSet, QorBaseUnknown, QorIVynPrimaryViewSet_OPS)
