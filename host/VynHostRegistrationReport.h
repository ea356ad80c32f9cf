// The registration report of the host: what the library registered with the dictionary at load.
#pragma once

#include <ostream>
#include <vector>

/// Writes, for each of the given modules (indexes among the runtime's loaded modules): its slot and
/// entry counts, whether its first and last slots are null, its entries by kind and the number of
/// misbehaving entries. With iFullTable, then a header line and one tab-separated line per entry:
/// "<slot> <kind> <interface> <class or function> <late types>".
void VynHostPrintRegistrationReport(std::ostream& oOut, const std::vector<int>& iModules, bool iFullTable);
