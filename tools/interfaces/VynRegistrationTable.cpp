#include "VynRegistrationTable.h"

#include "QorMetaClass.h"
#include "QorOMDictionary.h"

#include <dlfcn.h>

#include <cstring>

namespace {

// The platform's creator names say how the object is made: CreateBOA<I><C> makes the class's own
// object for the interface, CreateTIE<I><C> a tie that forwards to it; any other creator is the class's own.
VynRegistrationTable::How HowOf(const QorOMRegistration& iRegistration) {
  Dl_info info{};
  if (dladdr(iRegistration.creator, &info) && info.dli_sname) {
    if (std::strncmp(info.dli_sname, "CreateBOA", 9) == 0) return VynRegistrationTable::How::BOA;
    if (std::strncmp(info.dli_sname, "CreateTIE", 9) == 0) return VynRegistrationTable::How::TIE;
  }
  return VynRegistrationTable::How::Own;
}

const char* KindOf(const QorOMRegistration& iRegistration, VynRegistrationTable::How iHow) {
  switch (iRegistration.kind) {
    case QorOMRegistration::Interface:
      return "interface";
    case QorOMRegistration::Function:
      return "function";
    case QorOMRegistration::Extension:
      if (iHow == VynRegistrationTable::How::BOA) return "extension-boa";
      if (iHow == VynRegistrationTable::How::TIE) return "extension-tie";
      return "extension";
  }
  return "?";
}

std::vector<std::string> LateTypesOf(const QorMetaClass* iMeta) {
  std::vector<std::string> lateTypes;
  if (!iMeta) return lateTypes;
  for (const QorMetaClass* lateType : iMeta->GetExtensionOf()) lateTypes.emplace_back(lateType->GetName());
  if (lateTypes.empty()) lateTypes.emplace_back(iMeta->GetLateType());
  return lateTypes;
}

const void* ObjectBase(const void* iAddress) {
  Dl_info info{};
  return iAddress && dladdr(iAddress, &info) ? info.dli_fbase : nullptr;
}

}  // namespace

std::vector<VynRegistrationTable::Entry> VynRegistrationTable::Read(int iModule) {
  std::vector<Entry> entries;
  // The platform's own registrations carry no module index of a loaded table.
  if (iModule < 0 || static_cast<std::size_t>(iModule) >= QorOMRuntime::LoadedModules().size()) return entries;
  for (const QorOMRegistration& r : QorOMRuntime::Registrations()) {
    if (r.module != iModule) continue;
    Entry entry;
    entry.slot = r.slot;
    entry.how = r.kind == QorOMRegistration::Extension ? HowOf(r) : How::None;
    entry.kind = KindOf(r, entry.how);
    entry.interfaceName = r.interfaceMeta ? r.interfaceMeta->GetName() : "-";
    entry.className = r.kind == QorOMRegistration::Function ? r.name : (r.classMeta ? r.classMeta->GetName() : "-");
    if (r.kind == QorOMRegistration::Extension) entry.lateTypes = LateTypesOf(r.classMeta);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<int> VynRegistrationTable::ModulesOfObjectHolding(const void* iAddress) {
  std::vector<int> modules;
  const void* object = ObjectBase(iAddress);
  if (!object) return modules;
  const std::vector<const QorOMModule*> loaded = QorOMRuntime::LoadedModules();
  for (std::size_t m = 0; m < loaded.size(); ++m)
    if (loaded[m] && ObjectBase(loaded[m]->Info().first) == object) modules.push_back(static_cast<int>(m));
  return modules;
}

std::string VynRegistrationTable::LateTypesText(const Entry& iEntry) {
  if (iEntry.lateTypes.empty()) return "-";
  std::string text;
  for (const std::string& lateType : iEntry.lateTypes) {
    if (!text.empty()) text += ',';
    text += lateType;
  }
  return text;
}
