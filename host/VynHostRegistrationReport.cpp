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

void VynHostPrintRegistrationReport(std::ostream& out) {
  auto modules = QorOMRuntime::LoadedModules();
  auto registrations = QorOMRuntime::Registrations();
  for (std::size_t m = 0; m < modules.size(); ++m) {
    if (!modules[m]) continue;
    const QorOMModuleInfo& table = modules[m]->Info();
    long slots = table.last - table.first + 1;
    std::map<std::string, int> byKind;
    int entries = 0;
    for (const auto& r : registrations)
      if (r.module == static_cast<int>(m)) {
        ++byKind[KindOf(r)];
        ++entries;
      }
    out << "module " << m << ": " << slots << " slots, " << entries << " entries, first slot "
        << (*table.first ? "set" : "null") << ", last slot " << (*table.last ? "set" : "null") << "\n";
    for (const char* kind : {"extension-boa", "extension-tie", "interface", "function"})
      out << "  " << kind << ": " << byKind[kind] << "\n";
    out << "  misbehaving entries: " << QorOMRuntime::MisbehavingEntries() << "\n";
    for (const auto& r : registrations) {
      if (r.module != static_cast<int>(m)) continue;
      out << "entry\t" << r.slot << "\t" << KindOf(r) << "\t" << (r.interfaceMeta ? r.interfaceMeta->GetName() : "-")
          << "\t" << (r.kind == QorOMRegistration::Function ? r.name : (r.classMeta ? r.classMeta->GetName() : "-"))
          << "\t" << (r.kind == QorOMRegistration::Extension ? LateTypes(r.classMeta) : "-") << "\n";
    }
  }
}
