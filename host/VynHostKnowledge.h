// The knowledge road: objects made through the knowledge language's creation delegates and the
// function package of the library.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own: creates through the creation delegates a layout, a sheet "S1"
/// under it (handing back its instance), a view on the sheet, and an annotation set on a product
/// with a capture; lists "VynFunctionPackage" with its functions and arguments; calls
/// "GetViewAnnotations" on a view whose authored view holds three annotations. Answers the number of
/// steps that did not go as expected.
int VynHostRunKnowledge(std::ostream& oStream);
