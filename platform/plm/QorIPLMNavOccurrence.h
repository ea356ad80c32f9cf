// The platform's PLM navigation: an occurrence of a product structure.
#pragma once

#include "QorOMClassKit.h"

#define QorIPLMNavOccurrence_OPS(X)                                           \
  /** The instance this occurrence stands for; null for a root occurrence. */ \
  X(QorBaseUnknown_var, GetOccurrenceInstance, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavOccurrence, QorBaseUnknown, QorIPLMNavOccurrence_OPS)
