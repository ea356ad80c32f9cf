// The PLM feature (core view feature) of a drawing object.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebPLMFeatAccess_OPS(X) X(QorBaseUnknown_var, GetPLMFeature, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebPLMFeatAccess, QorBaseUnknown, QorIZebPLMFeatAccess_OPS)
