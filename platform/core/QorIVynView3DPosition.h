// The 3D position of a view-like object: the matrix that places the plane of the view in the
// product's space, and the PLM identifier of what the position refers to.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorOMClassKit.h"

class QorMathPlane;
class QorMathTransformation;

#define QorIVynView3DPosition_OPS(X)                                                               \
  /** position 1: the identifier of what the position refers to (the out handle emptied first). */ \
  X(HRESULT, GetPositionReferenceId, (QorIAdpPLMIdentificator_var & oId), (oId))                   \
  /** position 2 */                                                                                \
  X(HRESULT, Get3DMatrix, (QorMathTransformation & oMatrix), (oMatrix))                            \
  /** position 3: S_FALSE when refused because the view follows an associative plane. */           \
  X(HRESULT, Set3DMatrix, (const QorMathTransformation& iMatrix), (iMatrix))                       \
  /** position 4: the plane of the view, allocated for the caller, who deletes it. */              \
  X(HRESULT, GetPlane, (QorMathPlane * &oPlane), (oPlane))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynView3DPosition, QorBaseUnknown, QorIVynView3DPosition_OPS)
