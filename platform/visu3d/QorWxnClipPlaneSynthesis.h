// The 2D-layout library's synthesis of the clipping planes of a view: the planes that cut its 3D
// content, as the plane clipping filter takes them (room for two planes).
#pragma once

#include "QorMathTransformation.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorWxnClipPlaneSynthesis {
 public:
  /// With the apply flag, one plane: the 3D-position plane of the first object (QorIZebPosition3D),
  /// placed by the transformation, flags 1 and 1; without it, no plane. The arrays are written for
  /// the planes made only; the count is set. E_INVALIDARG for a null object or array; E_FAIL when
  /// the object gives no plane under the apply flag.
  static HRESULT GetClipPlaneSynthesis(QorBaseUnknown* iObject, QorBaseUnknown* iContext,
                                       const QorMathTransformation& iTransformation, bool iApply, float* ioPoints,
                                       float* ioNormals, int* ioFirstFlags, int* ioSecondFlags, int& ioCount);
  /// The same, telling in oMade whether a plane was made.
  static HRESULT GetClipPlaneSynthesis(QorBaseUnknown* iObject, QorBaseUnknown* iContext,
                                       const QorMathTransformation& iTransformation, bool iApply, float* ioPoints,
                                       float* ioNormals, int* ioFirstFlags, int* ioSecondFlags, int& ioCount,
                                       bool& oMade);
};
