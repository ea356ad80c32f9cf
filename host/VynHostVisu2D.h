// The host's view of the modeler's 2D visualisation: for each sheet of the layout, the tree of its
// 2D representation (bags with their matrices, frames, colours, pick modes and priorities).
#pragma once

#include "QorOMHandle.h"

#include <ostream>

/// Prints, once per distinct sheet of the layout's sheet instances, the sheet's 2D representation
/// as the platform's visualisation interface builds it, then forgets it again. Uses only the
/// platform's interfaces. Answers the number of sheets that gave no representation.
int VynHostPrint2DVisualisation(std::ostream& oStream, const QorBaseUnknown_var& iLayout);
