#include "QorDrwStandardCatalog.h"

#include "QorDrwStandard.h"

#include <mutex>

namespace {

struct Entry {
  QorDrwStandardDefinition definition;
  QorIRyxStandard_var standard;
};

struct Catalog {
  std::recursive_mutex lock;
  std::vector<Entry> entries;
  bool initialised = false;
};

QorIRyxStandard_var MakeStandard(const QorDrwStandardDefinition& definition) {
  return QorDrwStandard::Make(definition.Name, definition.Version);
}

Catalog& TheCatalog();

void AddOrReplace(Catalog& c, const QorDrwStandardDefinition& definition) {
  for (Entry& e : c.entries)
    if (e.definition.Name == definition.Name) {
      e.definition = definition;
      return;
    }
  c.entries.push_back({definition, MakeStandard(definition)});
}

// The catalog and its standard objects live to the end of the process.
Catalog& TheCatalog() {
  static auto* catalog = new Catalog;
  std::lock_guard guard(catalog->lock);
  if (!catalog->initialised) {
    catalog->initialised = true;
    AddOrReplace(*catalog, QorDrwStandardCatalog::BuiltInISO());
    AddOrReplace(*catalog, QorDrwStandardCatalog::BuiltInANSI());
  }
  return *catalog;
}

// The built-in standards are made when the library loads, so that no caller's first request makes
// an object that outlives it.
[[maybe_unused]] const bool s_loaded = (TheCatalog(), true);

void AddBothOrientations(QorDrwStandardDefinition& d, const char* size, double width, double height) {
  const std::string base = d.Name.str() + " " + size;
  QorDrwStdSheetFormat landscape(base + " Landscape", width, height, QorDrwOrientationCode::Landscape);
  QorDrwStdSheetFormat portrait(base + " Portrait", width, height, QorDrwOrientationCode::Portrait);
  d.SheetFormats.push_back(landscape);
  d.SheetFormats.push_back(portrait);
  d.SheetStyles.emplace_back(landscape.Name, landscape);
  d.SheetStyles.emplace_back(portrait.Name, portrait);
}

}  // namespace

QorDrwStandardDefinition QorDrwStandardCatalog::BuiltInISO() {
  QorDrwStandardDefinition d;
  d.Name = "ISO";
  d.Version = 1;
  // ISO 216 A series; the width is the long side of the unturned sheet.
  AddBothOrientations(d, "A0", 1189.0, 841.0);
  AddBothOrientations(d, "A1", 841.0, 594.0);
  AddBothOrientations(d, "A2", 594.0, 420.0);
  AddBothOrientations(d, "A3", 420.0, 297.0);
  AddBothOrientations(d, "A4", 297.0, 210.0);
  return d;
}

QorDrwStandardDefinition QorDrwStandardCatalog::BuiltInANSI() {
  QorDrwStandardDefinition d;
  d.Name = "ANSI";
  d.Version = 1;
  // ANSI Y14.1 sizes A to E, in millimetres.
  AddBothOrientations(d, "A", 279.4, 215.9);
  AddBothOrientations(d, "B", 431.8, 279.4);
  AddBothOrientations(d, "C", 558.8, 431.8);
  AddBothOrientations(d, "D", 863.6, 558.8);
  AddBothOrientations(d, "E", 1117.6, 863.6);
  return d;
}

HRESULT QorDrwStandardCatalog::Define(const QorDrwStandardDefinition& definition) {
  if (definition.Name.IsEmpty() || definition.Version < 0) return E_INVALIDARG;
  Catalog& c = TheCatalog();
  std::lock_guard guard(c.lock);
  AddOrReplace(c, definition);
  return S_OK;
}

HRESULT QorDrwStandardCatalog::Remove(const QorUnicodeString& name) {
  Catalog& c = TheCatalog();
  QorIRyxStandard_var released;  // released after the lock is dropped
  {
    std::lock_guard guard(c.lock);
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
      if (it->definition.Name == name) {
        released = it->standard;
        c.entries.erase(it);
        return S_OK;
      }
  }
  return E_FAIL;
}

bool QorDrwStandardCatalog::Find(const QorUnicodeString& name, QorDrwStandardDefinition& oDefinition) {
  Catalog& c = TheCatalog();
  std::lock_guard guard(c.lock);
  for (const Entry& e : c.entries)
    if (e.definition.Name == name) {
      oDefinition = e.definition;
      return true;
    }
  return false;
}

std::vector<QorUnicodeString> QorDrwStandardCatalog::Names() {
  Catalog& c = TheCatalog();
  std::lock_guard guard(c.lock);
  std::vector<QorUnicodeString> names;
  for (const Entry& e : c.entries) names.push_back(e.definition.Name);
  return names;
}

void QorDrwStandardCatalog::ResetToBuiltIns() {
  Catalog& c = TheCatalog();
  std::vector<Entry> dropped;
  {
    std::lock_guard guard(c.lock);
    std::vector<Entry> kept;
    for (Entry& e : c.entries) {
      if (e.definition.Name == "ISO" || e.definition.Name == "ANSI")
        kept.push_back(e);
      else
        dropped.push_back(e);
    }
    c.entries = kept;
    AddOrReplace(c, BuiltInISO());
    AddOrReplace(c, BuiltInANSI());
  }
}

QorIRyxStandard_var QorDrwStandardCatalog::GetStandard(const QorUnicodeString& name, int version) {
  Catalog& c = TheCatalog();
  std::lock_guard guard(c.lock);
  for (const Entry& e : c.entries)
    if (e.definition.Name == name) {
      if (version != -1 && version != e.definition.Version) return nullptr;
      return e.standard;
    }
  return nullptr;
}
