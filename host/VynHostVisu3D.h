// The 3D display side of a capture: the filters of a capture of an annotation set that shows two
// support planes and a supplemental geometry, before and after its view filter changes.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): an annotation set annotating a product
/// holds a capture at version 2 showing two MBD views, each with a displayed support plane, the
/// first with a supplemental geometry; prints the capture's visu access (annotation set, shared cell, support
/// planes and MBD views found) and its filters' paths, then attaches a view filter to the capture
/// and prints the filters again with the notifications sent. The library must be loaded. Answers 0
/// when every step went as expected, else the number of steps that did not.
int VynHostRunVisu3D(std::ostream& oStream);
