// The holder of an annotation style set: the feature that aggregates the styles of an object.
#pragma once

#include "QorOMClassKit.h"

#define QorIAnnStyleAggregate_OPS(X)                                                 \
  /** position 1 of the interface: aggregates a style set (null takes it away). */   \
  X(HRESULT, SetStyleSet, (QorBaseUnknown * iStyleSet), (iStyleSet))                 \
  /** position 2 of the interface: the aggregated style set; the output holds it. */ \
  X(HRESULT, GetStyleSet, (QorBaseUnknown_var & oStyleSet), (oStyleSet))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnStyleAggregate, QorBaseUnknown, QorIAnnStyleAggregate_OPS)
