// Registration report of the library loaded by the host.
#include "VynHostRegistrationReport.h"

#include "QorMetaClass.h"
#include "QorOMDictionary.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// The kind of an entry: extensions are told apart by the exported name of their creator.
std::string KindOf(const QorOMRegistration& r) {
  switch (r.kind) {
    case QorOMRegistration::Interface:
      return "interface";
    case QorOMRegistration::Function:
      return "function";
    case QorOMRegistration::Extension: {
      Dl_info info{};
      if (dladdr(r.creator, &info) && info.dli_sname) {
        if (std::strncmp(info.dli_sname, "CreateBOA", 9) == 0) return "extension-boa";
        if (std::strncmp(info.dli_sname, "CreateTIE", 9) == 0) return "extension-tie";
      }
      return "extension";
    }
  }
  return "?";
}

std::string LateTypes(const QorMetaClass* meta) {
  if (!meta) return "-";
  std::string text;
  for (const QorMetaClass* lateType : meta->GetExtensionOf()) {
    if (!text.empty()) text += ',';
    text += lateType->GetName();
  }
  return text.empty() ? std::string(meta->GetLateType()) : text;
}

}  // namespace

void VynHostPrintRegistrationReport(std::ostream& out, const std::vector<int>& iModules, bool iFullTable) {
  out << "What the library registered with the platform's dictionary when it was loaded"
      << (iFullTable ? ", then every entry." : " (every entry: --registrations).") << "\n";
  auto modules = QorOMRuntime::LoadedModules();
  auto registrations = QorOMRuntime::Registrations();
  for (int m : iModules) {
    if (m < 0 || static_cast<std::size_t>(m) >= modules.size() || !modules[m]) continue;
    const QorOMModuleInfo& table = modules[m]->Info();
    const long slots = table.last - table.first + 1;
    std::map<std::string, int> byKind;
    int entries = 0;
    for (const auto& r : registrations)
      if (r.module == m) {
        ++byKind[KindOf(r)];
        ++entries;
      }
    out << "module " << m << ": " << slots << " slots, " << entries << " entries, first slot "
        << (*table.first ? "set" : "null") << ", last slot " << (*table.last ? "set" : "null") << "\n";
    for (const char* kind : {"extension-boa", "extension-tie", "interface", "function"})
      out << "  " << kind << ": " << byKind[kind] << "\n";
    out << "  misbehaving entries: " << QorOMRuntime::MisbehavingEntries() << "\n";
    if (!iFullTable) continue;
    out << "entries of module " << m << ", one per line, tab-separated:\n";
    out << "slot\tkind\tinterface\tclass or function\tlate types\n";
    for (const auto& r : registrations) {
      if (r.module != m) continue;
      out << r.slot << "\t" << KindOf(r) << "\t" << (r.interfaceMeta ? r.interfaceMeta->GetName() : "-") << "\t"
          << (r.kind == QorOMRegistration::Function ? r.name : (r.classMeta ? r.classMeta->GetName() : "-")) << "\t"
          << (r.kind == QorOMRegistration::Extension ? LateTypes(r.classMeta) : "-") << "\n";
    }
  }
}
