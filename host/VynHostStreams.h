// The host's section of view streams.
#pragma once

#include <ostream>

/// Writes the SVG of every view and capture of the document into the streams folder, one KSR file
/// and one exporter KSR buffer, and prints what they hold; 0 when all went as expected.
int VynHostRunStreams(std::ostream& oStream);
