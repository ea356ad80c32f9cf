// The view-set road of captures: a capture gets a primary view set whose view box it keeps, and a
// second capture follows it through a linked view set and is placed on the box by its projection.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): builds a TopView capture and a LeftView
/// capture, gives the first a primary view set and sets its view box (a quarter turn about Z, a
/// position and three dimensions), updates the box (the first capture takes the box's primary view
/// and is placed on it), links the second to it, then prints the view box, both captures'
/// 3D matrices and the captures that follow the primary one. The library must be loaded. Answers 0
/// when every step went as expected, else the number of steps that did not.
int VynHostRunViewSets(std::ostream& oStream);
