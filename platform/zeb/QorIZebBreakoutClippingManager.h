// The breakouts of a view's 3D clipping: made from a plane and a closed profile, then added to (or
// removed from) the clipping, which keeps them in order.
#pragma once

#include "QorIZebBreakoutDescription.h"
#include "QorListPtrQorMathPoint2D.h"
#include "QorListVal.h"

#define QorIZebBreakoutClippingManager_OPS(X)                                                         \
  /** A new description (not yet added); null for an invalid plane or a profile of fewer than three   \
      distinct points (a null point included). The points are copied. */                              \
  X(QorIZebBreakoutDescription_var, CreateBreakout,                                                   \
    (const QorMathPlane& iPlane, const QorListPtrQorMathPoint2D& iProfile), (iPlane, iProfile))       \
  /** S_OK; S_FALSE when added already; E_INVALIDARG for null. The clipping keeps the description. */ \
  X(HRESULT, AddBreakout, (const QorIZebBreakoutDescription_var& iBreakout), (iBreakout))             \
  /** S_OK; S_FALSE when it was not added; E_INVALIDARG for null. */                                  \
  X(HRESULT, RemoveBreakout, (const QorIZebBreakoutDescription_var& iBreakout), (iBreakout))          \
  /** Empties the list, then fills it with the descriptions in the order they were added. */          \
  X(HRESULT, GetBreakoutDescriptions, (QorListValQorBaseUnknown_var & oBreakouts), (oBreakouts))      \
  /** Whether breakouts can be cut into the clipping. */                                              \
  X(unsigned char, IsBreakoutAvailable, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBreakoutClippingManager, QorBaseUnknown, QorIZebBreakoutClippingManager_OPS)
