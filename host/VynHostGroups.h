// The capture-group road: capture instances of a sheet grouped into a tree laid out by their view
// types, the tree dragged with its root, and the tree left when its root is removed.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): places a FrontView, a TopView and a
/// RightView capture on a new sheet, groups them through the sheet's group-capture manager with a
/// spacing of 20 and prints the tree with every origin; drags the root and prints the origins again;
/// removes the root from the group and prints the tree its children are re-attached to. The library
/// must be loaded. Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunGroups(std::ostream& oStream);
