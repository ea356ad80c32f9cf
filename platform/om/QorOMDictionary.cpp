// The dictionary, module loading, extension and tie creation, and the query of a component.
#include "QorOMDictionary.h"

#include "QorOMClassKit.h"
#include "QorOMInternal.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <unordered_map>

using Access = QorOMRuntimeAccess;

namespace {

struct Entry {
  IID iid;
  QorMetaClass* classMeta;
  QorOMCreator creator;
};

struct Double {
  int id;
  std::string lateType;
  IID iid;
  QorOMCreator creator;
};

// Whether the dictionary's list of pending modules holds one: read without the lock by every lookup.
std::atomic<bool> g_anyPending{false};

// Bumped by every change that lookups depend on; a thread's remembered answers of an older
// generation are not used.
std::atomic<std::uint64_t> g_generation{1};

// Who serves an interface that a component has not answered yet.
struct Answerer {
  bool own = false;                ///< the implementation class derives from the interface
  QorOMCreator creator = nullptr;  ///< else the dictionary's creator, or null: nobody
};

// The last answers of `FindAnswerer` on this thread, failures among them: a component's first query
// for an interface, or a query for one that nothing serves, is then answered without walking its
// class or taking the runtime's lock. An answer holds for one (class, type, interface) triple: the
// class decides the interfaces it serves itself, the type the dictionary's creators.
struct alignas(64) RememberedAnswerer {  // one cache line each: a slot is found by a shift
  const QorMetaClass* classMeta;
  const QorMetaClass* type;
  IID iid;
  QorOMCreator creator;
  std::uint64_t generation;
  bool own;
};
constexpr std::size_t kRememberedAnswerers = 128;
// In the static thread block (the runtime is loaded with the process): read without a lookup.
__attribute__((tls_model("initial-exec"))) thread_local RememberedAnswerer t_rememberedAnswerers[kRememberedAnswerers];

RememberedAnswerer& RememberedSlot(const QorMetaClass* classMeta, const QorMetaClass* type, const IID& iid) {
  std::uintptr_t h = (reinterpret_cast<std::uintptr_t>(type) >> 4) ^ (reinterpret_cast<std::uintptr_t>(classMeta) >> 6);
  h ^= iid.Data1 * 0x9e3779b1u;
  h ^= h >> 7;
  return t_rememberedAnswerers[h % kRememberedAnswerers];
}

struct IIDHash {
  std::size_t operator()(const IID& iid) const {
    std::uint64_t words[2];
    std::memcpy(words, &iid, sizeof(words));
    return std::hash<std::uint64_t>()(words[0] * 0x9e3779b97f4a7c15ull ^ words[1]);
  }
};

// The registrations that serve one type: the first creator of each interface.
struct TypeEntries {
  std::vector<Entry> entries;                            // in registration order
  std::unordered_map<IID, QorOMCreator, IIDHash> byIID;  // a lookup costs the same for any count
};

struct Dictionary {
  // Registrations by the meta object of the type they serve.
  std::unordered_map<const QorMetaClass*, TypeEntries> byType;
  // Every (class, interface) registered, to serve late types attached later.
  std::vector<Entry> byClass;
  std::unordered_map<std::string, QorOMClassCreator> functions;
  std::vector<Double> doubles;
  int nextDoubleId = 1;
  std::unordered_map<const QorMetaClass*, QorMetaClass*> lateTypeBases;

  std::deque<QorOMModule*> pending;
  std::vector<QorOMModule*> loaded;
  bool loading = false;
  int currentModule = -1;
  int currentSlot = -1;
  int misbehaving = 0;
  std::vector<QorOMRegistration> registrations;

  static Dictionary& Get() {
    static auto* dictionary = new Dictionary;  // lives to the end of the process
    return *dictionary;
  }

  // A (type, interface) pair has one creator: the first registration. A later one of another class
  // is kept as a conflict for the report; it never replaces the first.
  void AddEntry(const QorMetaClass* type, const Entry& e) {
    TypeEntries& served = byType[type];
    for (const Entry& known : served.entries) {
      if (known.iid != e.iid) continue;
      if (known.classMeta != e.classMeta)
        conflicts.push_back(std::string(type->GetName()) + ": " + known.classMeta->GetName() + " before " +
                            e.classMeta->GetName());
      return;
    }
    served.entries.push_back(e);
    served.byIID.emplace(e.iid, e.creator);
    QorOMDictionaryChanged();
  }
  std::vector<std::string> conflicts;

  // The next type whose registrations a type inherits: its declared late-type base, else the
  // implementation base of an implementation class; null at the end of the chain.
  const QorMetaClass* NextType(const QorMetaClass* m) const {
    auto declared = lateTypeBases.find(m);
    if (declared != lateTypeBases.end()) return declared->second;
    const QorMetaClass* base = m->GetBase();
    if (base && !base->IsInterface() && !base->IsPlaceholder() && base->GetTypeOfClass() == TypeOfClass_Implementation)
      return base;
    return nullptr;
  }

  // Visits the chain of a type, itself first, until the visitor answers true (then answers true)
  // or the chain ends. Declarations never close a cycle, but a placeholder completed later as a
  // class could: the walk runs a second pointer at half speed and stops when the two meet, by
  // which time every type of the chain has been visited.
  template <class Visitor>
  bool WalkChain(const QorMetaClass* type, Visitor&& visit) const {
    const QorMetaClass* slow = type;
    bool moveSlow = false;
    for (const QorMetaClass* m = type; m;) {
      if (visit(m)) return true;
      m = NextType(m);
      if (moveSlow) slow = NextType(slow);
      moveSlow = !moveSlow;
      if (m && m == slow) return false;
    }
    return false;
  }
};

}  // namespace

void QorOMDictionaryChanged() { g_generation.fetch_add(1, std::memory_order_acq_rel); }

void QorOMDictionaryReportConflict(const std::string& line) {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary::Get().conflicts.push_back(line);
}

// ---------------------------------------------------------------------------------------------
// Registration

HRESULT QorFillDictionary::Register(QorMetaClass* classMeta, QorMetaClass* interfaceMeta, QorOMCreator creator, void*,
                                    int) {
  if (!classMeta || !interfaceMeta || !creator) return E_INVALIDARG;
  std::lock_guard guard(QorOMInternal::Lock());
  // A second class of a name already taken has a meta object of its own that the registry does not
  // know by name (it was reported when it was made); its registrations are refused, so that its
  // creators, whose ties and extensions would be told apart by name only, are never reached.
  if (QorOMMeta::Find(classMeta->GetName()) != classMeta) return E_FAIL;
  Dictionary& d = Dictionary::Get();
  Entry e{interfaceMeta->GetClassId(), classMeta, creator};
  d.byClass.push_back(e);
  // An implementation class serves itself; an extension serves each late type it extends.
  if (QorMetaClass::IsNullLateType(classMeta->GetLateType())) d.AddEntry(classMeta, e);
  for (QorMetaClass* lateType : classMeta->GetExtensionOf()) d.AddEntry(lateType, e);
  d.registrations.push_back({QorOMRegistration::Extension, d.currentModule, d.currentSlot, classMeta, interfaceMeta,
                             reinterpret_cast<void*>(creator), ""});
  return S_OK;
}

HRESULT QorFillDictionary::Register(const IID& iid, QorMetaClass* interfaceMeta) {
  if (!interfaceMeta) return E_INVALIDARG;
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  pvk::internal::fct_InitMetaObjectItfEpilog(interfaceMeta, interfaceMeta->GetLibraryName(), iid);
  d.registrations.push_back(
      {QorOMRegistration::Interface, d.currentModule, d.currentSlot, nullptr, interfaceMeta, nullptr, ""});
  return S_OK;
}

HRESULT QorFillDictionary::RegisterFunctionCreation(const char* name, QorOMClassCreator creator) {
  if (!name || !creator) return E_INVALIDARG;
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  d.functions[name] = creator;
  d.registrations.push_back({QorOMRegistration::Function, d.currentModule, d.currentSlot, nullptr, nullptr,
                             reinterpret_cast<void*>(creator), name});
  return S_OK;
}

void QorOMDictionaryAttachLateType(QorMetaClass* classMeta, QorMetaClass* lateType) {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  for (const Entry& e : d.byClass)
    if (e.classMeta == classMeta) d.AddEntry(lateType, e);
}

HRESULT QorOMRuntime::DeclareLateTypeBase(const char* lateType, const char* baseLateType) {
  std::lock_guard guard(QorOMInternal::Lock());
  QorMetaClass* type = pvk::internal::fct_FindMetaObject(lateType);
  QorMetaClass* base = pvk::internal::fct_FindMetaObject(baseLateType);
  if (!type || !base) return E_INVALIDARG;
  if (type == base) return S_FALSE;  // a type is its own registrations already
  Dictionary& d = Dictionary::Get();
  auto known = d.lateTypeBases.find(type);
  if (known != d.lateTypeBases.end() && known->second == base) return S_FALSE;
  // A base whose own chain leads back to the type would make every lookup of the chain endless.
  if (d.WalkChain(base, [type](const QorMetaClass* m) { return m == type; })) {
    d.conflicts.push_back(std::string("late type ") + type->GetName() + ": base " + base->GetName() +
                          " refused, it would close a cycle");
    return E_FAIL;
  }
  d.lateTypeBases[type] = base;
  QorOMDictionaryChanged();
  return S_OK;
}

QorOMScopedDouble::QorOMScopedDouble(const char* lateType, const IID& iid, QorOMCreator creator) {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  m_id = d.nextDoubleId++;
  d.doubles.push_back({m_id, lateType ? lateType : "", iid, creator});
  QorOMDictionaryChanged();
}

QorOMScopedDouble::~QorOMScopedDouble() {
  std::lock_guard guard(QorOMInternal::Lock());
  auto& doubles = Dictionary::Get().doubles;
  doubles.erase(std::remove_if(doubles.begin(), doubles.end(), [this](const Double& x) { return x.id == m_id; }),
                doubles.end());
  QorOMDictionaryChanged();
}

// ---------------------------------------------------------------------------------------------
// Modules

QorOMModule::QorOMModule(const QorOMModuleInfo& info) : m_info(info) {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  d.pending.push_back(this);
  g_anyPending.store(true, std::memory_order_release);
}

QorOMModule::~QorOMModule() {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  d.pending.erase(std::remove(d.pending.begin(), d.pending.end(), this), d.pending.end());
  std::replace(d.loaded.begin(), d.loaded.end(), this, static_cast<QorOMModule*>(nullptr));
}

void QorOMRuntime::LoadPendingModules() {
  if (!g_anyPending.load(std::memory_order_acquire)) return;
  Dictionary& d = Dictionary::Get();
  std::lock_guard guard(QorOMInternal::Lock());
  if (d.loading) return;
  d.loading = true;
  while (!d.pending.empty()) {
    QorOMModule* module = d.pending.front();
    d.pending.pop_front();
    d.loaded.push_back(module);
    d.currentModule = static_cast<int>(d.loaded.size()) - 1;
    const QorOMModuleInfo& info = module->Info();
    for (QorOMEntry const* slot = info.first; slot && slot <= info.last; ++slot) {
      if (!*slot) continue;
      d.currentSlot = static_cast<int>(slot - info.first);
      if ((*slot)() != module) ++d.misbehaving;
    }
  }
  g_anyPending.store(false, std::memory_order_release);
  d.currentModule = d.currentSlot = -1;
  d.loading = false;
}

void* QorOMRuntime::LoadLibrary(const char* path, std::string* oError) {
  void* handle = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    if (oError) *oError = dlerror();
    return nullptr;
  }
  LoadPendingModules();
  return handle;
}

std::vector<const QorOMModule*> QorOMRuntime::LoadedModules() {
  LoadPendingModules();
  std::lock_guard guard(QorOMInternal::Lock());
  const auto& loaded = Dictionary::Get().loaded;
  return {loaded.begin(), loaded.end()};
}

std::vector<QorOMRegistration> QorOMRuntime::Registrations() {
  LoadPendingModules();
  std::lock_guard guard(QorOMInternal::Lock());
  return Dictionary::Get().registrations;
}

std::vector<std::string> QorOMRuntime::RegistrationConflicts() {
  LoadPendingModules();
  std::lock_guard guard(QorOMInternal::Lock());
  return Dictionary::Get().conflicts;
}

int QorOMRuntime::MisbehavingEntries() {
  std::lock_guard guard(QorOMInternal::Lock());
  return Dictionary::Get().misbehaving;
}

QorBaseUnknown* QorOMRuntime::CreateByName(const char* name) {
  if (!name) return nullptr;
  LoadPendingModules();
  QorOMClassCreator creator = nullptr;
  {
    std::lock_guard guard(QorOMInternal::Lock());
    auto& functions = Dictionary::Get().functions;
    auto it = functions.find(name);
    if (it != functions.end()) creator = it->second;
  }
  return creator ? creator() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lookup

namespace {
// The type of a component of the class whose record has none yet: the class itself, or its late type.
QorMetaClass* TypeMetaOfClass(QorMetaClass* classMeta, QorOMComponentRecord* rec) {
  rec->typeMeta =
      classMeta->HasNullLateType() ? classMeta : pvk::internal::fct_FindMetaObject(classMeta->GetLateType());
  return rec->typeMeta;
}
}  // namespace

QorMetaClass* QorOMInternal::TypeMetaOf(QorBaseUnknown* impl, QorOMComponentRecord* rec) {
  if (rec->typeMeta) return rec->typeMeta;
  return TypeMetaOfClass(impl->GetMetaObject(), rec);
}

namespace {
// Who serves an interface that a component of the class and type has not answered yet: the class
// itself, the dictionary's creator (test doubles first), or nobody.
[[gnu::noinline]] Answerer LookUpAnswerer(RememberedAnswerer& slot, const QorMetaClass* classMeta,
                                          QorMetaClass* typeMeta, const IID& iid, std::uint64_t generation) {
  Answerer found;
  for (const QorMetaClass* m = classMeta; m && !found.own; m = m->GetBase())
    found.own = m->IsInterface() && m->GetClassId() == iid;
  if (!found.own) found.creator = QorOMInternal::LookUpCreator(typeMeta, iid);
  slot = {classMeta, typeMeta, iid, found.creator, generation, found.own};
  return found;
}

// The same, remembered by this thread until the dictionary or a class changes.
inline Answerer FindAnswerer(const QorMetaClass* classMeta, QorMetaClass* typeMeta, const IID& iid) {
  if (g_anyPending.load(std::memory_order_acquire)) QorOMRuntime::LoadPendingModules();
  RememberedAnswerer& remembered = RememberedSlot(classMeta, typeMeta, iid);
  // Read before the walk: a change made meanwhile leaves the answer of an older generation.
  const std::uint64_t generation = g_generation.load(std::memory_order_acquire);
  if (remembered.generation == generation && remembered.classMeta == classMeta && remembered.type == typeMeta &&
      remembered.iid == iid)
    return {remembered.own, remembered.creator};
  return LookUpAnswerer(remembered, classMeta, typeMeta, iid, generation);
}
}  // namespace

QorOMCreator QorOMInternal::LookUpCreator(QorMetaClass* typeMeta, const IID& iid) {
  std::lock_guard guard(QorOMInternal::Lock());
  Dictionary& d = Dictionary::Get();
  for (const Double& x : d.doubles)
    if (x.iid == iid && typeMeta && x.lateType == typeMeta->GetName()) return x.creator;
  // The type itself, then its bases: declared late-type bases, or the bases of an implementation class.
  QorOMCreator found = nullptr;
  d.WalkChain(typeMeta, [&](const QorMetaClass* m) {
    auto it = d.byType.find(m);
    if (it == d.byType.end()) return false;
    auto served = it->second.byIID.find(iid);
    if (served == it->second.byIID.end()) return false;
    found = served->second;
    return true;
  });
  return found;
}

namespace {
// The extension of a class on a component whose record is given, made when missing.
inline QorBaseUnknown* FindOrMakeExtensionIn(QorBaseUnknown* impl, QorOMComponentRecord* rec, QorMetaClass* classMeta,
                                             QorOMClassCreator creator) {
  if (rec->Dying() || !classMeta) return nullptr;
  // An extension made before answers at once (an implementation object never has an extension of
  // its own class: it serves that class's interfaces itself).
  for (const auto& e : rec->extensions)
    if (e.classMeta == classMeta) return e.object;
  for (const QorMetaClass* m = impl->GetMetaObject(); m; m = m->GetBase())
    if (m == classMeta) return impl;
  if (!creator) return nullptr;
  QorBaseUnknown* extension = creator();
  if (!extension) return nullptr;
  Access::SetRole(extension, QorOMRole::Extension);
  Access::Link(extension) = impl;
  // The record stays the component's while it lives; the constructor may have added to its tables.
  rec->extensions.push_back({classMeta, extension});
  return extension;
}
}  // namespace

QorBaseUnknown* QorOMInternal::FindOrMakeExtension(QorBaseUnknown* impl, QorMetaClass* classMeta,
                                                   QorOMClassCreator creator) {
  QOR_OM_USE(impl);
  return FindOrMakeExtensionIn(impl, Access::ComponentRecord(impl), classMeta, creator);
}

HRESULT QorOMInternal::QueryComponent(QorBaseUnknown* impl, const IID& iid, void** oObject) {
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = static_cast<QorOMComponentRecord*>(Access::Record(impl));
  if (rec) {
    // A dying component keeps no answer: a query tests it once it has found none.
    if (QorBaseUnknown* kept = rec->FindAnswer(iid, QorOMComponentRecord::AnswerBit(iid))) {
      kept->AddRef();
      *oObject = kept;
      return S_OK;
    }
    if (rec->Dying()) return E_NOINTERFACE;
  } else {
    rec = Access::MakeRecord(impl);  // a fresh component: no answer to look for
  }
  // Interfaces of the implementation class itself, else the dictionary's creator.
  QorMetaClass* classMeta = impl->GetMetaObject();
  QorMetaClass* typeMeta = rec->typeMeta ? rec->typeMeta : TypeMetaOfClass(classMeta, rec);
  const Answerer answerer = FindAnswerer(classMeta, typeMeta, iid);
  if (answerer.own) {
    rec->AddAnswer(iid, impl);
    impl->AddRef();
    *oObject = impl;
    return S_OK;
  }
  QorOMCreator creator = answerer.creator;
  if (!creator) return E_NOINTERFACE;
  QorBaseUnknown* answer = creator(impl, impl);
  if (!answer) return E_NOINTERFACE;
  answer->AddRef();
  *oObject = answer;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// BOA and ties

namespace {
// Keeps the object as the answer for the interface unless one is kept already.
inline void RememberAnswer(QorOMComponentRecord* rec, const IID& iid, QorBaseUnknown* object) {
  const std::uint32_t bit = QorOMComponentRecord::AnswerBit(iid);
  if (!rec->FindAnswer(iid, bit)) rec->AddAnswer(iid, object, bit);
}
}  // namespace

QorBaseUnknown* ToCreateBOA(QorBaseUnknown* object, QorBaseUnknown*, QorMetaClass* classMeta, const IID& iid,
                            QorOMClassCreator classCreator) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return nullptr;
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  QorBaseUnknown* extension = FindOrMakeExtensionIn(impl, rec, classMeta, classCreator);
  if (!extension) return nullptr;
  RememberAnswer(rec, iid, extension);
  return extension;
}

QorBaseUnknown* Tie_Link(QorBaseUnknown* object, QorBaseUnknown*, const IID& iid) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return nullptr;
  QOR_OM_USE(impl);
  auto* rec = static_cast<QorOMComponentRecord*>(Access::Record(impl));
  const std::uint32_t bit = QorOMComponentRecord::AnswerBit(iid);
  if (!rec || !(rec->AnswerBits() & bit)) return nullptr;
  for (const auto* a = rec->AnswersBegin(); a != rec->AnswersEnd(); ++a)
    if (a->iid == iid && Access::Role(a->object) == QorOMRole::Tie) return a->object;
  return nullptr;
}

int Tie_Construct(QorBaseUnknown* tie, QorMetaClass* tieMeta, QorBaseUnknown* object, const CLSID& classId,
                  ENUMTypeOfClass classKind, QorTieClassSlot*& slot, QorOMClassCreator classCreator, QorBaseUnknown*) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!tie || !tieMeta || !impl) return 0;
  QOR_OM_USE(impl);
  // The slot of a tie class is shared by every thread that makes ties of it: made once under the
  // runtime's lock and published with release, so a thread that sees it sees it complete.
  std::atomic_ref<QorTieClassSlot*> sharedSlot(slot);
  QorTieClassSlot* classSlot = sharedSlot.load(std::memory_order_acquire);
  if (!classSlot) {
    std::lock_guard guard(QorOMInternal::Lock());
    classSlot = sharedSlot.load(std::memory_order_relaxed);
    if (!classSlot) {
      QorMetaClass* classMeta = tieMeta->GetTieTarget() ? tieMeta->GetTieTarget() : QorOMMeta::FindClass(classId);
      classSlot = new QorTieClassSlot{classMeta, classCreator, classKind};  // kept for the tie class's life
      sharedSlot.store(classSlot, std::memory_order_release);
    }
  }
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  QorBaseUnknown* target = classKind == TypeOfClass_CallContextExtension
                               ? impl
                               : FindOrMakeExtensionIn(impl, rec, classSlot->classMeta, classCreator);
  if (!target) return 0;
  Access::SetRole(tie, QorOMRole::Tie);
  Access::Link(tie) = target;
  Access::Record(tie) = impl;  // a tie's record is its component: its meta and kind are its class's
  Access::Count(tie).store(0, std::memory_order_relaxed);
  if (tieMeta->GetTypeOfClass() == TypeOfClass_LinkedTie) RememberAnswer(rec, tieMeta->GetClassId(), tie);
  return 1;
}

HRESULT Tie_Query(QorBaseUnknown* tie, QorMetaClass* tieMeta, int, const IID& iid, void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  if (tieMeta && iid == tieMeta->GetClassId()) {
    tie->AddRef();
    *oObject = tie;
    return S_OK;
  }
  QorBaseUnknown* impl = Access::ComponentOf(tie);
  if (!impl) return E_NOINTERFACE;
  return QorOMInternal::QueryComponent(impl, iid, oObject);
}

// A tie holds one reference on its component while its own count is above zero: taken when the
// count leaves zero, dropped when it comes back to zero. A tie's AddRef and Release then cost one
// count each once the tie is held.
ULONG Tie_AddRef(QorBaseUnknown* target, ENUMTypeOfClass, std::atomic<ULONG>& count) {
  QOR_OM_USE(Access::ComponentOf(target));
  ULONG n = Access::Step(count, +1);
  if (n == 1)
    if (QorBaseUnknown* impl = Access::ComponentOf(target)) impl->AddRef();
  return n;
}

ULONG Tie_Release(int& destroy, QorBaseUnknown* tie, ENUMTypeOfClass tieKind) {
  QorBaseUnknown* impl = Access::TieComponent(tie);
  QOR_OM_USE(impl);
  ULONG n = Access::Step(Access::Count(tie), -1);
  if (n != 0) return n;
  if (tieKind == TypeOfClass_LinkedTie && impl)
    if (auto* rec = static_cast<QorOMComponentRecord*>(Access::Record(impl))) rec->RemoveAnswersOf(tie);
  destroy = 1;
  QOR_OM_USE_END();
  // The tie's reference on its component goes after the tie is unlinked.
  if (impl) impl->Release();
  return n;
}

void Tie_Destruct(QorBaseUnknown* tie, ENUMTypeOfClass) {
  if (!tie) return;
  Access::Record(tie) = nullptr;
  Access::Link(tie) = nullptr;
}

QorBaseUnknown* Tie_Target(const QorBaseUnknown* tie) { return tie ? Access::Link(tie) : nullptr; }

std::atomic<ULONG>& Tie_Count(QorBaseUnknown* tie) { return Access::Count(tie); }

namespace {
thread_local const Tie_StackCtx* t_currentContext = nullptr;
}

Tie_StackCtx::Tie_StackCtx() : m_outer(t_currentContext) { t_currentContext = this; }
Tie_StackCtx::~Tie_StackCtx() { t_currentContext = m_outer; }
const Tie_StackCtx* Tie_StackCtx::Current() { return t_currentContext; }

QorBaseUnknown* Tie_StackCtx::Run(QorTieClassSlot* slot, QorBaseUnknown* target) {
  QorBaseUnknown* impl = Access::ComponentOf(target);
  if (!slot || !impl) return nullptr;
  m_component = impl;
  return QorOMInternal::FindOrMakeExtension(impl, slot->classMeta, slot->creator);
}
