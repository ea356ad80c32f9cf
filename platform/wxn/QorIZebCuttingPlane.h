// The plane along which the drawing infrastructure cuts the 3D content shown by a view.
#pragma once

#include "QorMathPlane.h"
#include "QorOMClassKit.h"

#define QorIZebCuttingPlane_OPS(X) X(HRESULT, GetCuttingPlane, (QorMathPlane & oPlane), (oPlane))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebCuttingPlane, QorBaseUnknown, QorIZebCuttingPlane_OPS)
