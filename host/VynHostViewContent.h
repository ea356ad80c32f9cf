// What a view holds, in the host: its clipping box and a breakout, two 2D shapes, a symbol and a
// route, a symbol reference on a shape representation, and the review stream of a 3D shape.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): gives a view a clipping box and a breakout,
/// draws a line and a placed shape, places a symbol of a symbol reference made on a shape
/// representation and routes it to a second one, then streams a supplemental geometry's 3D shape for
/// review; prints what reached the view's core and the stream's content. The library must be loaded.
/// Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunViewContent(std::ostream& oStream);
