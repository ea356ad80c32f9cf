// Printing: the batch print of the host's layout, as the platform's print engine asks for it.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): builds the host's document, draws a shape
/// and its two diagonals in each view through the view's 2D shape factory, places each view
/// instance (the first view near the top left of its sheet) and adds a drawn view to the sheet that
/// has none, then prints the layout in batch, first every sheet instance (the list -1), then the
/// list (2, 1). Each image is described (its variant, title, supports, sub-images and render code)
/// and rendered into a PNG of print/ in the host's output folder, whose name, size and paper are
/// printed, then for each view instance of the printed sheet the box where its place puts its
/// view's content and the frame its print drew (millimetres of the paper, y upwards). The library
/// must be loaded.
/// Answers 0 when every step went as expected, else the number of steps that did not.
int VynHostRunPrinting(std::ostream& oStream);
