// A drafting standard as the drafting libraries hand it to the core factories. Every standard
// object answers it with QorIRyxStandard; it has no operation of its own.
#pragma once

#include "QorOMClassKit.h"

#define QorIDrwStandard_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDrwStandard, QorBaseUnknown, QorIDrwStandard_OPS)
