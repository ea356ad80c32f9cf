// The system library's trace of a code and a text.
#pragma once

#include "QorOMTypes.h"

/// Writes one trace line; the stand-in records it as kind "trace", "QorSysBftier(<code>, <text>)".
QOR_OM_EXPORT void QorSysBftier(int iCode, const char* iText);
