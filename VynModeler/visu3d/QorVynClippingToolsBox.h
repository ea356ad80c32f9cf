// The clipping profile of a capture turned into the curve clipping filters of its 3D display, one for
// each side of the cut, and the 2D extent of the profile in the capture's plane.
#pragma once

#include "frame/QorVynExport.h"

#include "QorMathFloat.h"
#include "QorOMHandle.h"

class QorVisFilter;

/// The object is a capture or a capture instance (its capture is used). S_FALSE, and a null filter,
/// when there is nothing to clip: no clipping access, no clipping, clipping type 0, fewer than two
/// points, no plane. E_UNEXPECTED after a failed check. The filters belong to the caller.
class ExportedByVynModeler QorVynClippingToolsBox {
 public:
  /// The filter of side 0, whose normal is the profile's. The first, third and fourth arguments are
  /// not used.
  static HRESULT GetClippingFilters(void* iUnused, const QorBaseUnknown_var& iObject, int iUnused2, int iUnused3,
                                    QorVisFilter*& oFilter);
  /// The filter of side 1, whose normal is reversed.
  static HRESULT GetReversedClippingFilters(void* iUnused, const QorBaseUnknown_var& iObject, int iUnused2,
                                            int iUnused3, QorVisFilter*& oFilter);
  /// The box of the sampled profile in the plane's own coordinates (x and y written, z kept).
  static HRESULT GetClippingExtent(const QorBaseUnknown_var& iObject, QorMathPointf& oMin, QorMathPointf& oMax);
};
