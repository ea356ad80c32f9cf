// The view set of a capture, primary or linked, seen from the capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCapture.h"
#include "QorIZebViewBox.h"
#include "QorListVal.h"
#include "QorMath3x3Matrix.h"
#include "QorMathPoint.h"
#include "QorOMClassKit.h"

#define QorIVynViewSetAccessor_OPS(X)                                                             \
  /** True when the capture holds a primary view set. */                                          \
  X(unsigned char, HasPrimaryViewSet, (), ())                                                     \
  /** True when the capture holds a primary or a linked view set. */                              \
  X(unsigned char, HasViewSet, (), ())                                                            \
  /** Gives the capture a primary view set. */                                                    \
  X(HRESULT, CreatePrimaryViewSet, (), ())                                                        \
  /** Gives the capture a view set linked to the primary view set of the other capture. */        \
  X(HRESULT, CreateLinkedViewSet, (const QorBaseUnknown_var& iPrimaryCapture), (iPrimaryCapture)) \
  /** The capture that holds the primary view set; S_OK with a null handle without a view set. */ \
  X(HRESULT, GetPrimaryCapture, (QorIVynCapture_var & oCapture), (oCapture))                      \
  /** Appends the primary capture and its followers; the list is not emptied. */                  \
  X(HRESULT, GetLinkedCaptures, (QorListValQorBaseUnknown_var & ioCaptures), (ioCaptures))        \
  /** Removes the capture's linked view set. */                                                   \
  X(HRESULT, RemoveLinkedViewSet, (), ())                                                         \
  /** Recomputes the view box and brings the capture in line with it. */                          \
  X(HRESULT, UpdateViewBox, (), ())                                                               \
  /** Sets and stores the orientation of the view box. */                                         \
  X(HRESULT, SetViewBoxOrientation, (const QorMath3x3Matrix& iOrientation), (iOrientation))       \
  /** Sets and stores the position of the view box. */                                            \
  X(HRESULT, SetViewBoxPosition, (const QorMathPoint& iPosition), (iPosition))                    \
  /** Sets and stores one dimension of the view box. */                                           \
  X(HRESULT, SetViewBoxDimension, (int iAxis, double iValue), (iAxis, iValue))                    \
  /** Sets and stores the position mode of the view box. */                                       \
  X(HRESULT, SetViewBoxPosMode, (int iMode), (iMode))                                             \
  /** One dimension of the view box. */                                                           \
  X(HRESULT, GetViewBoxDimension, (int iAxis, double& oValue), (iAxis, oValue))                   \
  /** The orientation of the view box. */                                                         \
  X(HRESULT, GetViewBoxOrientation, (QorMath3x3Matrix & oOrientation), (oOrientation))            \
  /** The position of the view box. */                                                            \
  X(HRESULT, GetViewBoxPosition, (QorMathPoint & oPosition), (oPosition))                         \
  /** The position mode of the view box. */                                                       \
  X(HRESULT, GetViewBoxPosMode, (int& oMode), (oMode))                                            \
  /** Stores the values of another view box. */                                                   \
  X(HRESULT, SetViewBox, (const QorIZebViewBox_var& iViewBox), (iViewBox))                        \
  /** The view box, built on first use. */                                                        \
  X(HRESULT, GetViewBox, (QorIZebViewBox_var & oViewBox), (oViewBox))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewSetAccessor, QorBaseUnknown, QorIVynViewSetAccessor_OPS)
