// The 2D drawing that the modeler's core keeps for a core view feature (its authored geometry), and
// the print and 2D visualisations that show it with the feature's 2D shapes.
#pragma once

#include "QorOMClassKit.h"

class Qor2DBagRep;

#define QorICoreViewDrawing_OPS(X)                                                                     \
  /** position 1: the bag of the feature's drawing, made empty at the first request (lent; callers add \
      their representations to it). Null when it cannot be made. */                                    \
  X(Qor2DBagRep*, GetDrawing, (), ())

/// Answered by core view features ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature",
/// "QorVynCoreMBDViewFeature"), which also answer QorIZebPrintGeoVisu and QorI2DGeoVisu (print and
/// screen show the same) with a new bag holding the drawing, then a polyline per 2D shape of the feature
/// (QorIVyn2DShapeSet) read from its geometry text: lines, polylines, arcs of circles and ellipses (angles in radians,
/// counterclockwise from start to end, equal angles a whole turn), points as a cross of a millimetre,
/// and placed shapes as the rectangle of their width and height from the placement's origin along
/// the images of X and Y, corners rounded by the radius. A text that does not read is left out.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorICoreViewDrawing, QorBaseUnknown, QorICoreViewDrawing_OPS)
