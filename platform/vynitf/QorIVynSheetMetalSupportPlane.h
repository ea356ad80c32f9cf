// A support plane of a sheet-metal part, of one kind (0, 1 or another code of the platform's).
//
// Only the operation the library calls is declared; the platform's interface has nineteen more
// before it.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynSheetMetalSupportPlane_OPS(X)                  \
  /** position 20 of the interface: the kind of the plane. */ \
  X(HRESULT, GetPlaneKind, (int& oKind), (oKind))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSheetMetalSupportPlane, QorBaseUnknown, QorIVynSheetMetalSupportPlane_OPS)
