// Registry of meta objects and the platform's meta-object functions.
#include "QorMetaClass.h"

#include "QorOMClassKit.h"
#include "QorOMInternal.h"

#include <cstring>
#include <map>
#include <unordered_map>

// Recursive because builders nest: QorOMBuildClassMeta holds this lock while it calls the base's
// builder, which takes it again on the same thread, as do fct_FindMetaObject and SetExtensionOf.
std::recursive_mutex& QorOMInternal::Lock() {
  static auto* lock = new std::recursive_mutex;  // lives to the end of the process
  return *lock;
}

/// All meta objects by name; they live as long as the process.
struct QorMetaRegistry {
  std::unordered_map<std::string, QorMetaClass*> byName;
  // Meta objects of second classes of a taken name: kept alive, never found by name.
  std::vector<QorMetaClass*> detached;

  static QorMetaRegistry& Get() {
    static auto* registry = new QorMetaRegistry;
    return *registry;
  }
  QorMetaClass* Find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
  // Takes no lock itself, so callers hold the runtime's lock. operator[] inserts a null slot for
  // an unknown name, and the new object that fills it starts as a placeholder.
  QorMetaClass* FindOrAdd(const std::string& name) {
    QorMetaClass*& slot = byName[name];
    if (!slot) slot = new QorMetaClass(name);
    return slot;
  }
  // Completes the object in place, so pointers handed out while it was a placeholder stay valid.
  // Late types already attached and the owner are left untouched.
  static void Fill(QorMetaClass* m, const IID& id, ENUMTypeOfClass kind, QorMetaClass* base, const char* lateType,
                   const char* library, std::size_t size) {
    m->m_classId = id;
    m->m_kind = kind;
    m->m_base = base;
    m->m_lateType = lateType ? lateType : "";
    m->m_nullLateType = QorMetaClass::IsNullLateType(lateType);
    m->m_library = library ? library : "";
    m->m_size = size;
    m->m_placeholder = false;
    QorOMDictionaryChanged();  // a completed class may change the chains of lookups
  }
  static void SetTieTarget(QorMetaClass* m, QorMetaClass* target) { m->m_tieTarget = target; }

  // Under the runtime's lock: the meta object of a class definition (identified by its cache).
  QorMetaClass* BuildClass(const void* owner, const char* className, ENUMTypeOfClass kind, QorMetaClass* base,
                           const char* const* lateTypes, int lateTypeCount, const char* libraryName, std::size_t size) {
    if (!className || !*className) return nullptr;
    const char* first = lateTypeCount > 0 ? lateTypes[0] : "QorNull";
    QorMetaClass* meta = Find(className);
    // The owner is set only in this function. An interface, a tie or a class made directly through
    // fct_RetrieveMetaObject has a null owner, so it also counts as another definition holding the
    // name.
    if (meta && !meta->IsPlaceholder() && meta->m_owner != owner) {
      // Another definition holds the name: this class must not take its meta object (its late types
      // would be attached to the other class, and its extensions mistaken for the other's).
      QorOMDictionaryReportConflict(std::string("class ") + className + ": " + meta->GetLibraryName() + " before " +
                                    (libraryName ? libraryName : ""));
      meta = new QorMetaClass(className);
      detached.push_back(meta);
      // The identifier comes from the name alone, so both classes share it. FindClass scans only
      // byName and therefore answers the first one.
      Fill(meta, QorOMMeta::ClassIdFromName(className), kind, base, first, libraryName, size);
    } else {
      // Completes a placeholder, or returns the object unchanged when the same definition asks
      // again.
      meta = pvk::internal::fct_RetrieveMetaObject(className, kind, base, first, libraryName, size);
      meta->m_owner = owner;
    }
    // fct_RetrieveMetaObject may have attached the first late type already; SetExtensionOf ignores
    // the repeat. For a detached object this is where it is attached. With {"LateType1",
    // "LateType2"}, LateType1 is handled here and LateType2 by the loop, which keeps the declared
    // order.
    if (!QorMetaClass::IsNullLateType(first)) meta->SetExtensionOf(pvk::internal::fct_FindMetaObject(first));
    for (int i = 1; i < lateTypeCount; ++i) meta->SetExtensionOf(pvk::internal::fct_FindMetaObject(lateTypes[i]));
    return meta;
  }
};

namespace {
std::unordered_map<std::string, QorMetaClass*>& InterfacesById() {
  static auto* map = new std::unordered_map<std::string, QorMetaClass*>;
  return *map;
}
// Uses the raw bytes of the GUID as the key. The explicit length matters because an identifier may
// contain zero bytes, which would otherwise cut the string short.
std::string Key(const GUID& g) { return std::string(reinterpret_cast<const char*>(&g), sizeof(GUID)); }
}  // namespace

// Only these three spellings match, case included; "qornull", for example, would be an ordinary
// late type.
bool QorMetaClass::IsNullLateType(const char* lateType) {
  if (!lateType || !*lateType) return true;
  return std::strcmp(lateType, "QorNull") == 0 || std::strcmp(lateType, "QORNULL") == 0 ||
         std::strcmp(lateType, "Qornull") == 0;
}

int QorMetaClass::IsAKindOf(const char* name) const {
  if (!name) return 0;
  const std::size_t length = std::strlen(name);
  // The walk starts at this object, so a class is a kind of itself. Comparing lengths first keeps
  // a mere prefix from matching.
  for (const QorMetaClass* m = this; m; m = m->m_base)
    if (m->m_name.size() == length && std::memcmp(m->m_name.data(), name, length) == 0) return 1;
  return 0;
}

void QorMetaClass::SetExtensionOf(QorMetaClass* lateType) {
  if (!lateType) return;
  std::lock_guard guard(QorOMInternal::Lock());
  for (QorMetaClass* known : m_extensionOf)
    if (known == lateType) return;
  // Reached only for a late type not attached before, so the dictionary hears of each pair once.
  // Both steps happen under one lock, which keeps list and dictionary in step for other threads
  // that take it.
  m_extensionOf.push_back(lateType);
  QorOMDictionaryAttachLateType(this, lateType);
}

// The result depends only on the bytes of the name, so changing a seed, the multiplier or the bit
// layout changes the identifiers of classes. A null name hashes like an empty one.
CLSID QorOMMeta::ClassIdFromName(const char* name) {
  // Two 64-bit FNV-1a hashes with different seeds make a stable 128-bit identifier.
  auto fnv = [name](std::uint64_t h) {
    for (const char* p = name; p && *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return h;
  };
  std::uint64_t a = fnv(1469598103934665603ull), b = fnv(0x9e3779b97f4a7c15ull);
  CLSID id{};
  id.Data1 = static_cast<std::uint32_t>(a >> 32);
  id.Data2 = static_cast<std::uint16_t>(a >> 16);
  // Keeps the low 12 bits and forces the top digit to 5, the version field of a UUID: low bits
  // 0xABCD become 0x5BCD.
  id.Data3 = static_cast<std::uint16_t>((a & 0x0fff) | 0x5000);
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(b >> (8 * i));
  // Forces the top two bits to binary 10, the UUID variant field: 0xFF becomes 0xBF.
  id.Data4[0] = static_cast<std::uint8_t>((id.Data4[0] & 0x3f) | 0x80);
  return id;
}

QorMetaClass* QorOMMeta::Find(const char* name) {
  if (!name) return nullptr;
  std::lock_guard guard(QorOMInternal::Lock());
  return QorMetaRegistry::Get().Find(name);
}

QorMetaClass* QorOMMeta::FindInterface(const IID& iid) {
  std::lock_guard guard(QorOMInternal::Lock());
  auto it = InterfacesById().find(Key(iid));
  return it == InterfacesById().end() ? nullptr : it->second;
}

QorMetaClass* QorOMMeta::FindClass(const CLSID& clsid) {
  std::lock_guard guard(QorOMInternal::Lock());
  // A linear scan, since classes have no index by identifier. Placeholders are skipped because
  // their identifier is still IID_NULL.
  for (auto& [name, meta] : QorMetaRegistry::Get().byName)
    if (!meta->IsPlaceholder() && !meta->IsInterface() && meta->GetClassId() == clsid) return meta;
  return nullptr;
}

namespace pvk::internal {

om_guard::om_guard() { QorOMInternal::Lock().lock(); }
om_guard::~om_guard() { QorOMInternal::Lock().unlock(); }

QorMetaClass* fct_RetrieveMetaObject(const char* className, ENUMTypeOfClass kind, QorMetaClass* base,
                                     const char* lateType, const char* libraryName, std::size_t size) {
  if (!className || !*className) return nullptr;
  std::lock_guard guard(QorOMInternal::Lock());
  QorMetaRegistry& registry = QorMetaRegistry::Get();
  QorMetaClass* meta = registry.FindOrAdd(className);
  // A completed object is returned as it stands; the other arguments are then ignored.
  if (meta->IsPlaceholder()) {
    // A placeholder made for a late type of this name: it becomes the class, keeping any base that
    // was declared for the late type.
    QorMetaClass* keptBase = base ? base : meta->GetBase();
    QorMetaRegistry::Fill(meta, QorOMMeta::ClassIdFromName(className), kind, keptBase, lateType, libraryName, size);
    if (!QorMetaClass::IsNullLateType(lateType)) meta->SetExtensionOf(fct_FindMetaObject(lateType));
  }
  return meta;
}

// Unlike QorOMMeta::Find, this adds unknown names, so repeated requests for one name share a
// placeholder.
QorMetaClass* fct_FindMetaObject(const char* name) {
  if (!name || !*name) return nullptr;
  std::lock_guard guard(QorOMInternal::Lock());
  return QorMetaRegistry::Get().FindOrAdd(name);
}

QorMetaClass* fct_InitMetaObjectItf(const IID& iid, QorMetaClass* base, const char* interfaceName,
                                    const char* libraryName) {
  if (!interfaceName || !*interfaceName) return nullptr;
  std::lock_guard guard(QorOMInternal::Lock());
  QorMetaClass* meta = QorMetaRegistry::Get().FindOrAdd(interfaceName);
  if (meta->IsPlaceholder()) QorMetaRegistry::Fill(meta, iid, TypeOfClass_Interface, base, "", libraryName, 0);
  return meta;
}

void fct_InitMetaObjectItfEpilog(QorMetaClass* meta, const char*, const IID& iid) {
  if (!meta) return;
  std::lock_guard guard(QorOMInternal::Lock());
  // emplace keeps the first entry, so a later interface with the same identifier does not replace
  // it.
  InterfacesById().emplace(Key(iid), meta);
}

QorMetaClass* Tie_InitMetaObject(const IID& iid, const char* interfaceName, QorMetaClass* interfaceMeta,
                                 QorMetaClass* classMeta, ENUMTypeOfClass tieKind) {
  if (!interfaceName || !classMeta) return nullptr;
  std::lock_guard guard(QorOMInternal::Lock());
  // For QorIFoo and QorFooExt this gives "TIEQorIFooQorFooExt", the same text as the class name
  // that QOR_OM_DEFINE_TIE forms.
  std::string name = std::string("TIE") + interfaceName + classMeta->GetName();
  QorMetaClass* meta = QorMetaRegistry::Get().FindOrAdd(name);
  if (meta->IsPlaceholder()) {
    // The interface becomes the base, so IsAKindOf on the tie also answers 1 for the interface's
    // name.
    QorMetaRegistry::Fill(meta, iid, tieKind, interfaceMeta, "", classMeta->GetLibraryName(), 0);
    QorMetaRegistry::SetTieTarget(meta, classMeta);
  }
  return meta;
}

}  // namespace pvk::internal

QorMetaClass* QorOMBuildClassMeta(std::atomic<QorMetaClass*>& cache, const char* className, ENUMTypeOfClass kind,
                                  QorMetaClass* (*baseMeta)(), const char* const* lateTypes, int lateTypeCount,
                                  const char* libraryName, std::size_t size) {
  pvk::internal::om_guard guard;
  // Checked again under the guard, because another thread may have built the object after the
  // caller's unlocked test. Relaxed order suffices here, as the lock already orders the accesses.
  if (!cache.load(std::memory_order_relaxed)) {
    QorMetaClass* base = baseMeta ? baseMeta() : nullptr;
    QorMetaClass* meta =
        QorMetaRegistry::Get().BuildClass(&cache, className, kind, base, lateTypes, lateTypeCount, libraryName, size);
    // Pairs with the acquire load in the class's MetaObject, whose fast path takes no lock.
    // Storing earlier would let other threads see missing late types. A null result leaves the
    // cache empty, so the next call tries again.
    cache.store(meta, std::memory_order_release);
  }
  return cache.load(std::memory_order_relaxed);
}

QorMetaClass* QorOMBuildInterfaceMeta(std::atomic<QorMetaClass*>& cache, const IID& iid, const char* interfaceName,
                                      QorMetaClass* (*baseMeta)(), const char* libraryName) {
  pvk::internal::om_guard guard;
  if (!cache.load(std::memory_order_relaxed)) {
    QorMetaClass* base = baseMeta ? baseMeta() : nullptr;
    QorMetaClass* meta = pvk::internal::fct_InitMetaObjectItf(iid, base, interfaceName, libraryName);
    // Comes before the store, so an interface seen through the cache can already be found by its
    // identifier.
    pvk::internal::fct_InitMetaObjectItfEpilog(meta, libraryName, iid);
    cache.store(meta, std::memory_order_release);
  }
  return cache.load(std::memory_order_relaxed);
}

QorMetaClass* QorOMBuildTieMeta(std::atomic<QorMetaClass*>& cache, const IID& iid, const char* interfaceName,
                                QorMetaClass* interfaceMeta, QorMetaClass* (*classMeta)(), ENUMTypeOfClass tieKind) {
  pvk::internal::om_guard guard;
  if (!cache.load(std::memory_order_relaxed)) {
    // classMeta runs under the guard and may build the class first; the tie needs its name and
    // library.
    QorMetaClass* meta = pvk::internal::Tie_InitMetaObject(iid, interfaceName, interfaceMeta, classMeta(), tieKind);
    cache.store(meta, std::memory_order_release);
  }
  return cache.load(std::memory_order_relaxed);
}
