// The registration report of the host: what the library registered with the dictionary at load.
#pragma once

#include <ostream>

/// Writes the report: slot count, entries by kind, then one tab-separated line per entry:
/// "entry <slot> <kind> <interface> <class> <late types>".
void VynHostPrintRegistrationReport(std::ostream& oOut);
