// Tells the observers of a view's 3D clipping that its breakouts changed.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBreakoutModificationSender_OPS(X)    \
  /** Every observer gets On3DClippingModified7. */ \
  X(HRESULT, FireBreakoutModifEvent, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBreakoutModificationSender, QorBaseUnknown,
                      QorIZebBreakoutModificationSender_OPS)
