// The 2D boxes of a placed capture or view instance that its 2D visualisation hands out: the box of
// its frame, and the boxes of the referenced capture's content. Each box is new and belongs to the
// caller (null when there is none).
#pragma once

#include "QorBoundingBox.h"
#include "QorOMClassKit.h"

#define QorIVynCaptureInstanceFrameBoundingBox_OPS(X) X(Qor2DBoundingBox*, GetFrameBoundingBox, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureInstanceFrameBoundingBox, QorBaseUnknown,
                      QorIVynCaptureInstanceFrameBoundingBox_OPS)

#define QorIVynCaptureBoundingBox_OPS(X)                 \
  X(Qor2DBoundingBox*, GetCaptureBoundingBox, (), ())    \
  X(Qor2DBoundingBox*, GetComplementBoundingBox, (), ()) \
  X(Qor2DBoundingBox*, GetTotalBoundingBox, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureBoundingBox, QorBaseUnknown, QorIVynCaptureBoundingBox_OPS)
