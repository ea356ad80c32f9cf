// The first half of the modeler's typical road, played through the library's factories: build a
// layout, sheets, views, a capture and an MBD view, place them, and show every refusal once.
#pragma once

#include <ostream>

/// Runs the road in a PLM session of its own (dropped at the end) and prints, for each build or
/// placement, its result and the recorder's events, then each refusal with its check lines, then the
/// document tree. The library must be loaded. Answers 0 when every step went as the road expects,
/// else the number of steps that did not.
int VynHostRunTypicalRoad(std::ostream& oStream);
