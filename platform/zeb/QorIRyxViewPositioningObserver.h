// An observer of the 2D placement of a view on its sheet (its origin, angle or scale).
#pragma once

#include "QorOMClassKit.h"

/// The three operations say the same thing, that the placement of the object changed; the platform
/// calls the one that names what changed. The argument is the placed object.
#define QorIRyxViewPositioningObserver_OPS(X)                        \
  /** position 1 of the interface: the origin changed */             \
  X(void, OnPositionModified, (QorBaseUnknown * iPlaced), (iPlaced)) \
  /** position 2 of the interface: the angle changed */              \
  X(void, OnAngleModified, (QorBaseUnknown * iPlaced), (iPlaced))    \
  /** position 3 of the interface: the scale changed */              \
  X(void, OnScaleModified, (QorBaseUnknown * iPlaced), (iPlaced))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxViewPositioningObserver, QorBaseUnknown, QorIRyxViewPositioningObserver_OPS)
