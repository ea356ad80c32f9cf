// The trace points of the 3D and layout-context displays: one reader of "VYN_NEW_VISU_TRACES" for
// the whole family.
#pragma once

#include "frame/QorVynExport.h"

/// True when the level of "VYN_NEW_VISU_TRACES" (read once, at the first trace point) is above
/// iLevel: a trace point of that level writes its line.
ExportedByVynModeler bool VynVisuTracesAbove(int iLevel);

/// Writes iText to the trace output when the level is above iLevel.
ExportedByVynModeler void VynVisuTrace(int iLevel, const char* iText);

/// Writes "iClass::iOperation" to the trace output when the level is above iLevel.
ExportedByVynModeler void VynVisuTrace(int iLevel, const char* iClass, const char* iOperation);
