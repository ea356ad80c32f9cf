// The stroke-font print ratio a drafting element's standard gives its print.
#pragma once

#include "QorOMTypes.h"

class QorBaseUnknown;

/// The standard's "General.StrokeFontPrintRatio" of the element: S_OK when inside (0, 1), S_FALSE
/// outside it (oRatio holds the value all the same); E_UNEXPECTED after a check, oRatio 0, when the
/// element has no standard or the standard no ratio.
HRESULT QorVynGetStrokeFontPrintRatio(QorBaseUnknown* iElement, double& oRatio);
