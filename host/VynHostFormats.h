// The host's sheet formats: each sheet of the document gets a paper format of its drafting standard
// through the platform's format interfaces, and is printed with its standard, its format and the
// lists of its formats manager.
#pragma once

#include "QorOMHandle.h"

#include <ostream>

/// For every distinct sheet of the layout's sheet instances, in order, applies an A-series format of
/// the sheet's standard ("ISO A4 Landscape" to the first, "ISO A3 Portrait" to the second, then
/// landscape and portrait in turn down the series) as its formats manager offers it, and prints:
/// the sheet's standard (name and version), format name, width, height, custom or standard,
/// orientation, the size of the sheet as it lies, the standard and custom lists of its formats
/// manager (the second sheet is also given a custom format, made from a standard one), what a sheet
/// instance reads of its sheet's format, and the recorded format events and observer calls.
/// Uses only the platform's interfaces; the library must be loaded and the document built in the
/// current PLM session.
void VynHostApplyAndPrintFormats(std::ostream& oStream, const QorBaseUnknown_var& iLayout);
