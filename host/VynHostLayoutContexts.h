// The layout contexts of the objects that show inside a layout without a scene of their own: the
// annotation set and the MBD view with its instance.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): an annotation set holding an MBD view
/// through an instance; prints what the layout contexts of the set, the view and the instance give
/// (the set an empty bag and 1 to every notification, the view and the instance their 3D display's
/// representation), and what a view answers once its 3D display is gone. The library must be
/// loaded. Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunLayoutContexts(std::ostream& oStream);
