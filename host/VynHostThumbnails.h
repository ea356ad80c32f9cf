// The host's thumbnails: the images of the document's sheets, as the layout and each sheet give
// them through the platform's thumbnail interface, written as PNG files.
#pragma once

#include "QorOMHandle.h"

#include <ostream>
#include <string>

/// Writes into the output folder (made when missing) one PNG file per sheet instance of the layout,
/// "layout-sheet-<number>.png" (the layout's thumbnail of that number), and one per distinct sheet,
/// "<sheet label>.png" (the sheet's own thumbnail, on the background colour of the drafting
/// options), and prints each file's path, its size in pixels and in bytes, or why it was not
/// written. The sheets should have their formats already: a sheet without size gives no image.
/// The images draw the modeler's own 2D representation of each sheet. Uses only the platform's interfaces;
/// the library must be loaded and the document built in the current PLM session. Answers the number of files not
/// written.
int VynHostWriteThumbnails(std::ostream& oStream, const QorBaseUnknown_var& iLayout, const std::string& iOutputFolder);
