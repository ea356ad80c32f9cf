// Placement of a node of a group capture relative to its father.
#pragma once

#include "frame/QorVynExport.h"

#include "QorMathPoint2D.h"
#include "QorOMClassKit.h"

#define QorIVynNodeCapturePositioning_OPS(X)                                                        \
  /** The requested point, snapped when the node is aligned with its father. */                     \
  X(HRESULT, PositionRelativeToFather, (const QorMathPoint2D& iRequested, QorMathPoint2D& oResult), \
    (iRequested, oResult))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynNodeCapturePositioning, QorBaseUnknown,
                      QorIVynNodeCapturePositioning_OPS)
