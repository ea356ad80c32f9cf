// Registration report of the library loaded by the host.
#include "VynHostRegistrationReport.h"

#include "VynRegistrationTable.h"

#include "QorOMDictionary.h"

#include <map>
#include <string>

// An index that is negative, past the end of the runtime's list, or whose module is null is passed
// over without a line. Slot figures come from the module's own table and entry figures from
// VynRegistrationTable::Read, so the two counts may differ.
void VynHostPrintRegistrationReport(std::ostream& out, const std::vector<int>& iModules, bool iFullTable) {
  out << "What the library registered with the platform's dictionary when it was loaded"
      << (iFullTable ? ", then every entry." : " (every entry: --registrations).") << "\n";
  auto modules = QorOMRuntime::LoadedModules();
  for (int m : iModules) {
    if (m < 0 || static_cast<std::size_t>(m) >= modules.size() || !modules[m]) continue;
    const QorOMModuleInfo& table = modules[m]->Info();
    // Both first and last point at slots that count, hence the + 1: with last at first + 4 the
    // table has 5 slots.
    const long slots = table.last - table.first + 1;
    const std::vector<VynRegistrationTable::Entry> entries = VynRegistrationTable::Read(m);
    std::map<std::string, int> byKind;
    for (const auto& entry : entries) ++byKind[entry.kind];
    out << "module " << m << ": " << slots << " slots, " << entries.size() << " entries, first slot "
        << (*table.first ? "set" : "null") << ", last slot " << (*table.last ? "set" : "null") << "\n";
    // The fixed list sets the order of the lines, and byKind[kind] gives 0 for a kind no entry
    // has. An entry of another kind counts in the total above but gets no line here.
    for (const char* kind : {"extension-boa", "extension-tie", "interface", "function"})
      out << "  " << kind << ": " << byKind[kind] << "\n";
    out << "  misbehaving entries: " << QorOMRuntime::MisbehavingEntries() << "\n";
    if (!iFullTable) continue;
    out << "entries of module " << m << ", one per line, tab-separated:\n";
    out << "slot\tkind\tinterface\tclass or function\tlate types\n";
    for (const auto& entry : entries)
      out << entry.slot << "\t" << entry.kind << "\t" << entry.interfaceName << "\t" << entry.className << "\t"
          << VynRegistrationTable::LateTypesText(entry) << "\n";
  }
}
