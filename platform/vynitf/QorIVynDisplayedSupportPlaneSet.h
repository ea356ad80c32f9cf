// The support planes (of the MBD views it contains) that a capture displays. Answered by a capture's
// core view feature, which keeps the set, and by the capture, which checks and announces additions.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynDisplayedSupportPlaneSet_OPS(X)                                          \
  /** position 1: displays one more plane: S_OK; S_FALSE when displayed already. */     \
  X(HRESULT, AddDisplayedSupportPlane, (const QorBaseUnknown_var& iPlane), (iPlane))    \
  /** position 2: the displayed planes, in the order they were added. */                \
  X(QorListValQorBaseUnknown_var, ListDisplayedSupportPlanes, (), ())                   \
  /** position 3: stops displaying a plane: S_OK; S_FALSE when it was not displayed. */ \
  X(HRESULT, RemoveDisplayedSupportPlane, (const QorBaseUnknown_var& iPlane), (iPlane)) \
  /** position 4: brings the set up to date with the planes of the capture's views. */  \
  X(HRESULT, SynchronizeDisplayedSupportPlanes, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynDisplayedSupportPlaneSet, QorBaseUnknown,
                      QorIVynDisplayedSupportPlaneSet_OPS)
