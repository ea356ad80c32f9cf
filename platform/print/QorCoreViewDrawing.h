// The 2D drawing that the modeler's core keeps for a core view feature (its authored geometry), and
// the print visualisation that shows it: a bag holding the drawing.
#pragma once

#include "QorOMClassKit.h"

class Qor2DBagRep;

#define QorICoreViewDrawing_OPS(X)                                                                     \
  /** position 1: the bag of the feature's drawing, made empty at the first request (lent; callers add \
      their representations to it). Null when it cannot be made. */                                    \
  X(Qor2DBagRep*, GetDrawing, (), ())

/// Answered by core view features ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature",
/// "QorVynCoreMBDViewFeature"), which also answer QorIZebPrintGeoVisu with a new bag holding the
/// drawing.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorICoreViewDrawing, QorBaseUnknown, QorICoreViewDrawing_OPS)
