// The 2D position of a placed object on its sheet as the drawing infrastructure reads it:
// translation, rotation (radians), scale, and the composed transformation that carries the
// object's own drawing onto the sheet.
#pragma once

#include "QorMathTransformation2D.h"
#include "QorOMClassKit.h"

/// The rotation is in radians. The composed transformation is the uniform scale, then the rotation
/// about the origin, then the translation: p -> s·R(a)·p + (x, y).
#define QorIZebPosition2D_OPS(X)                                      \
  X(QorMathTransformation2D, Get2DObjectTransfo, (), ())              \
  X(HRESULT, Get2DObjectPosition, (double& oX, double& oY), (oX, oY)) \
  X(HRESULT, Get2DObjectRotation, (double& oRadians), (oRadians))     \
  X(unsigned char, ApplyRotation, (), ())                             \
  X(HRESULT, Get2DObjectScale, (double& oScale), (oScale))            \
  X(unsigned char, ApplyScale, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebPosition2D, QorBaseUnknown, QorIZebPosition2D_OPS)
