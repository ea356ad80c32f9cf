// The runtime standard of representations (sheet and view streams, shape representations, late types
// "PCCMemVYNBackgroundViewRep", "PCCMemVYNViewStream", "PCCMemVYNShapeRep", "PCCMemVYNStream"): a
// standard name with a number, answered through QorIVynStandardRuntime.
//
// It is what the core keeps as the component's runtime standard (the core factories' runtime
// standard parameter): the representation's own, else that of the reference that aggregates its
// instance. A representation with neither (an empty name) has no runtime standard: GetStandardInfo
// answers E_FAIL. SetStandardInfo writes the representation's own.
#pragma once

#include "QorOMTypes.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorDrwRuntimeStandard {
 public:
  /// Test data: GetStandardInfo of the representation answers this result, writing nothing.
  static void ForceInfoResult(QorBaseUnknown* iRepresentation, HRESULT iResult);
  /// Forgets the forced result.
  static void ClearInfoResult(QorBaseUnknown* iRepresentation);
};
