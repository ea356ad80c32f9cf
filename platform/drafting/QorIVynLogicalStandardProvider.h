// The drafting standard that applies to what is drawn in an object (a sheet, a capture, an MBD
// view): the object's logical standard, as the drafting-standard services ask it.
#pragma once

#include "QorIDrwStandard.h"
#include "QorOMClassKit.h"

#define QorIVynLogicalStandardProvider_OPS(X)                  \
  /** The logical standard; null when no standard is found. */ \
  X(QorIDrwStandard_var, GetLogicalStandard, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynLogicalStandardProvider, QorBaseUnknown, QorIVynLogicalStandardProvider_OPS)
