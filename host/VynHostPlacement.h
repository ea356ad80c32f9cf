// The placement part of the host: places the document's sheet instances, view instances and
// capture instances at distinct places, then prints what their placement interfaces answer.
#pragma once

#include "QorOMHandle.h"

#include <ostream>

/// Walks the layout's sheet instances (in the order the core keeps them), the view and capture
/// instances of each of their sheets, then the placed views of the annotation set when one is
/// given. Gives each placed object its own origin, angle and scale (through the make-up of the
/// working view instance for placed views, through the positioning for sheet instances), then
/// writes for each: origin, angle (degrees), scale, frame visibility, make-up, the rotation of its
/// 2D position (radians), its composed 2D transformation and the image of the point (1, 0); and for
/// each placed view's reference, its scale status, scale and 2D transformation. A step that fails
/// is written with its result code.
void VynHostPrintPlacements(std::ostream& oOut, const QorBaseUnknown_var& iLayout,
                            const QorBaseUnknown_var& iAnnotationSet = QorBaseUnknown_var());
