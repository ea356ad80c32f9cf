// Printing: the batch print of the host's layout, as the platform's print engine asks for it.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): builds the host's document and prints its
/// layout in batch, first every sheet instance (the list -1), then the list (2, 1). Each image is
/// described (its variant, title, supports, sub-images and render code) and rendered into a PNG of
/// print/ in the host's output folder, whose name and size are printed. The library must be loaded.
/// Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunPrinting(std::ostream& oStream);
