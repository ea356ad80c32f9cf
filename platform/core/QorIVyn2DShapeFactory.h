// The factory of the 2D shapes of a view, answered by core view features: each creation adds one
// shape feature to the view feature's container (its father is the view feature) and answers it;
// null for a null pointer, a polyline of fewer than two vertices, or while the failure switch
// QorVynSymbolTestSwitches::Create2DShape is set.
//
// Placements are six values: the origin (x, y), then the images of X and Y.
#pragma once

#include "QorIVyn2DShape.h"
#include "QorMathTransformation2D.h"

#define QorIVyn2DShapeFactory_OPS(X)                                                                               \
  /** position 1: a placed shape of a width and height, with a corner radius. */                                   \
  X(QorIVyn2DShape_var, Create2DShape,                                                                             \
    (const double* iPlacement, double iWidth, double iHeight, double iCornerRadius),                               \
    (iPlacement, iWidth, iHeight, iCornerRadius))                                                                  \
  /** position 2: the same placed by a transformation, without corner radius. */                                   \
  X(QorIVyn2DShape_var, Create2DShape, (const QorMathTransformation2D& iPlacement, double iWidth, double iHeight), \
    (iPlacement, iWidth, iHeight))                                                                                 \
  /** position 3: an arc of a circle about a centre (x, y), angles in radians. */                                  \
  X(QorIVynArcCircle_var, CreateArcCircle,                                                                         \
    (const double* iCenter, double iRadius, double iStartAngle, double iEndAngle),                                 \
    (iCenter, iRadius, iStartAngle, iEndAngle))                                                                    \
  /** position 4: a polyline through the vertices (at least two). */                                               \
  X(QorIVynPolyline_var, CreatePolyline, (const QorListOfPoint2D& iVertices), (iVertices))                         \
  /** position 5: an arc of an ellipse about a centre (x, y), angles in radians. */                                \
  X(QorIVynArcEllipse_var, CreateArcEllipse,                                                                       \
    (const double* iCenter, double iMajorRadius, double iMinorRadius, double iStartAngle, double iEndAngle),       \
    (iCenter, iMajorRadius, iMinorRadius, iStartAngle, iEndAngle))                                                 \
  /** position 6: a line between two positions (x, y). */                                                          \
  X(QorIVynLine_var, CreateLine, (const double* iStart, const double* iEnd), (iStart, iEnd))                       \
  /** position 7: a line between two points of the view. */                                                        \
  X(QorIVynLine_var, CreateLine, (QorIVynPoint * iStart, QorIVynPoint * iEnd), (iStart, iEnd))                     \
  /** position 8: a point at a position (x, y). */                                                                 \
  X(QorIVynPoint_var, CreatePoint, (const double* iPosition), (iPosition))                                         \
  /** position 9: a polyline through the vertices of a list given by address (at least two). */                    \
  X(QorIVynPolyline_var, CreatePolyline, (const QorListOfPoint2D* iVertices), (iVertices))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVyn2DShapeFactory, QorBaseUnknown, QorIVyn2DShapeFactory_OPS)
