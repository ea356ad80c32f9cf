// A node of a group capture: the operations of QorIVynGroupCaptureAccessor, then the node's own.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureInstance.h"
#include "QorIVynSheet.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"

/// How a node's capture instance is placed relative to its father's: the node's "PositioningType".
/// A value not listed is aligned as VynPositioningAlongFatherX.
enum VynPositioningType : int {
  /// Derived from the view types of the node and of its father.
  VynPositioningAutomatic = 0,
  /// On the line through the father's origin along the father's X axis.
  VynPositioningAlongFatherX = 1,
  /// On the line through the father's origin along the father's Y axis.
  VynPositioningAlongFatherY = 2,
  /// On the line through the father's origin at the father's angle - pi/4.
  VynPositioningDiagonalMinus45 = 3,
  /// On the line through the father's origin at the father's angle + pi/4.
  VynPositioningDiagonalPlus45 = 4,
  /// Free: the requested point.
  VynPositioningFree = 5,
  /// Free, and the node stays in place when its father moves or turns.
  VynPositioningFreeStaying = 6,
};

#define QorIVynNodeCapture_OPS(X)                                                                                      \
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
  X(HRESULT, GetCaptureInstance, (QorIVynCaptureInstance_var & oInstance), (oInstance))                                \
  /** Links the node to the capture instance. */                                                                       \
  X(HRESULT, SetCaptureInstance, (const QorBaseUnknown_var& iInstance), (iInstance))                                   \
  /** The father node; a null handle for the root. */                                                                  \
  X(HRESULT, GetFatherNode, (QorBaseUnknown_var & oFatherNode), (oFatherNode))                                         \
  /** Moves the node under the father (a node, a capture instance in a group, or null). */                             \
  X(HRESULT, SetFatherNode, (const QorBaseUnknown_var& iFather, bool iForce), (iFather, iForce))                       \
  /** Detaches the node before its removal and drops its caches; the int is not used. */                               \
  X(HRESULT, ResetCache, (int iUnused), (iUnused))                                                                     \
  /** The node itself. */                                                                                              \
  X(HRESULT, GetNodeCapture, (QorBaseUnknown_var & oNode), (oNode))                                                    \
  /** True when the node lies on a sheet. */                                                                           \
  X(unsigned char, IsOnSheet, (), ())                                                                                  \
  /** The sheet that owns the node. */                                                                                 \
  X(HRESULT, GetSheet, (QorIVynSheet_var & oSheet), (oSheet))                                                          \
  /** The manager of the node's group; a null handle when the group or the manager is missing. */                      \
  X(HRESULT, GetGroupCaptureManager, (QorIVynGroupCaptureManager_var & oManager), (oManager))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynNodeCapture, QorBaseUnknown, QorIVynNodeCapture_OPS)
