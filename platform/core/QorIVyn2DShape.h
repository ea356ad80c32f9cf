// The 2D shapes a core view draws: a generic placed shape, arcs of circles and ellipses,
// polylines, lines and points. Each kind answers its own interface and the common one.
#pragma once

#include "QorListVal.h"
#include "QorMathPoint2D.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// The vertices of a polyline, 1-based.
class QOR_OM_EXPORT QorListOfPoint2D : public QorListVal<QorMathPoint2D> {
 public:
  QorListOfPoint2D() = default;
};

#define QorIVyn2DShape_OPS(X)                                                             \
  /** position 1: the shape's geometry as text, e.g. "Line(0,0 10,0)" or "Point(1,2)". */ \
  X(HRESULT, GetGeometry, (QorUnicodeString & oGeometry), (oGeometry))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVyn2DShape, QorBaseUnknown, QorIVyn2DShape_OPS)

#define QorIVyn2DShapeKind_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynArcCircle, QorIVyn2DShape, QorIVyn2DShapeKind_OPS)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPolyline, QorIVyn2DShape, QorIVyn2DShapeKind_OPS)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynArcEllipse, QorIVyn2DShape, QorIVyn2DShapeKind_OPS)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynLine, QorIVyn2DShape, QorIVyn2DShapeKind_OPS)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPoint, QorIVyn2DShape, QorIVyn2DShapeKind_OPS)
