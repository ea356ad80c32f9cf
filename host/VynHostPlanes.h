// The 3D side of views in the host: a view's 3D position written and read back with the events of
// a position listener, the view tied to a plane of a small product through its associative-plane
// starter, and the cut, selection and hide/show modes of its 3D background context.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end) and prints each step. The library must be
/// loaded. Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunPlanes(std::ostream& oStream);
