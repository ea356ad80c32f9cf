// The place of a node, or of a capture instance through its node, in a group capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureInstance.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

#include "interfaces/QorIVynGroupCapture.h"

#define QorIVynGroupCaptureAccessor_OPS(X)                                                                             \
  /** True when the node has no father node. */                                                                        \
  X(unsigned char, IsRootNode, (), ())                                                                                 \
  /** True when the object belongs to a group capture. */                                                              \
  X(unsigned char, IsInGroupCapture, (), ())                                                                           \
  /** The capture instance of the father node; a null handle for the root. */                                          \
  X(HRESULT, GetFatherCaptureInstance, (QorIVynCaptureInstance_var & oFather), (oFather))                              \
  /** The child nodes, with all their descendants when iRecursive is non-zero. */                                      \
  X(HRESULT, GetChildNodeCaptures, (int iRecursive, QorListValQorBaseUnknown_var& oChildren), (iRecursive, oChildren)) \
  /** The x position stored on the node. */                                                                            \
  X(HRESULT, GetX, (double& oX), (oX))                                                                                 \
  /** The y position stored on the node. */                                                                            \
  X(HRESULT, GetY, (double& oY), (oY))                                                                                 \
  /** The positioning type stored on the node. */                                                                      \
  X(HRESULT, GetPositioningType, (int& oType), (oType))                                                                \
  /** Stores the x position on the node. */                                                                            \
  X(HRESULT, SetX, (double iX), (iX))                                                                                  \
  /** Stores the y position on the node. */                                                                            \
  X(HRESULT, SetY, (double iY), (iY))                                                                                  \
  /** Stores the positioning type on the node. */                                                                      \
  X(HRESULT, SetPositioningType, (int iType), (iType))                                                                 \
  /** The group capture that holds the node; a null handle when there is none. */                                      \
  X(HRESULT, GetGroupCapture, (QorIVynGroupCapture_var & oGroup), (oGroup))                                            \
  /** The capture instance the node links. */                                                                          \
  X(HRESULT, GetCaptureInstance, (QorIVynCaptureInstance_var & oInstance), (oInstance))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynGroupCaptureAccessor, QorBaseUnknown,
                      QorIVynGroupCaptureAccessor_OPS)
