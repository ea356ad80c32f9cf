// Base operations of every object, component records, weak references and the allocator.
#include "QorBaseUnknown.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMHandle.h"
#include "QorOMInternal.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

using Access = QorOMRuntimeAccess;

const IID IID_QorBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID& QorBaseUnknown::ClassId() { return IID_QorBaseUnknown; }
const char* QorBaseUnknown::ClassName() { return "QorBaseUnknown"; }
QorMetaClass* QorBaseUnknown::MetaObject() {
  static std::atomic<QorMetaClass*> cache{nullptr};
  if (QorMetaClass* meta = cache.load(std::memory_order_acquire)) return meta;
  return QorOMBuildInterfaceMeta(cache, IID_QorBaseUnknown, "QorBaseUnknown", nullptr, "QorOM");
}

// ---------------------------------------------------------------------------------------------
// The one-thread-at-a-time check

static_assert(sizeof(void*) != 8 || sizeof(QorBaseUnknown) == 32, "the use word sits in the padding after the role");

bool QorOMRuntime::ChecksComponentThreads() { return QOR_OM_CHECKS_THREAD_USE != 0; }

#if QOR_OM_CHECKS_THREAD_USE
namespace {
// A small token per thread (1..4095). Tokens repeat after 4095 threads: a repeat can hide a
// report, never make one.
std::uint16_t ThreadToken() {
  static std::atomic<unsigned> next{0};
  thread_local std::uint16_t token =
      static_cast<std::uint16_t>(next.fetch_add(1, std::memory_order_relaxed) % 4095 + 1);
  return token;
}
}  // namespace

bool QorOMUse::Enter(std::atomic<std::uint16_t>& word) {
  const std::uint16_t me = ThreadToken();
  std::uint16_t current = word.load(std::memory_order_relaxed);
  for (;;) {
    const std::uint16_t owner = current >> 4, depth = current & 0xf;
    if (depth != 0 && owner != me) {
      // Another thread is inside a call on this component.
      __OmyAssertionFailed(__FILE__, __LINE__);
      return false;
    }
    if (depth == 0xf) return false;
    const std::uint16_t next = depth == 0 ? static_cast<std::uint16_t>(me << 4 | 1) : current + 1;
    if (word.compare_exchange_weak(current, next, std::memory_order_relaxed)) return true;
  }
}
#endif

// ---------------------------------------------------------------------------------------------
// Per-thread bookkeeping of the allocator
//
// Every component, extension and tie is counted as it is made and destroyed, and every component
// that is queried makes a record: these are the allocations that every component makes. Each
// thread counts on a counter of its own, which only it writes (no read-modify-write shared between
// threads), and keeps the storage of the small objects and records it freed, by size class and up
// to a bound, for the next ones it makes. Storage may be freed by another thread than the one that
// made it (after a hand-over): the counts still add up, and the storage then serves that thread.
// When a thread ends, its count goes to the process's and its cached storage back to the
// allocator. Builds with the address sanitizer cache nothing, so that it sees every reuse.

#if defined(__SANITIZE_ADDRESS__)
#define QOR_OM_CACHES_STORAGE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_OM_CACHES_STORAGE 0
#endif
#endif
#ifndef QOR_OM_CACHES_STORAGE
#define QOR_OM_CACHES_STORAGE 1
#endif

namespace {
std::atomic<int> g_failAllocations{0};

// Size classes that match the allocator's own chunks (16 bytes apart, 8 of them its header), up to
// 264 bytes; larger storage goes straight to the allocator. Storage of a class is asked of the
// allocator at the class's size, so a cached block costs no more than the allocator's.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 17;
constexpr unsigned kCachedPerClass = 128;
constexpr std::size_t ClassOf(std::size_t size) { return (size + 7) / kGrain; }
constexpr std::size_t ClassSize(std::size_t sizeClass) { return sizeClass * kGrain + 8; }
constexpr std::size_t kLargestCached = ClassSize(kClasses - 1);
static_assert(ClassOf(kLargestCached) == kClasses - 1 && ClassSize(ClassOf(24)) == 24 && ClassSize(ClassOf(25)) == 40);
static_assert(sizeof(QorOMComponentRecord) <= kLargestCached, "records are cached");

// The state of a thread's book: one byte, so that the common case (open) costs one test.
enum BookState : std::uint8_t { kUnregistered = 0, kOpen = 1, kClosed = 2 };

struct ThreadBook {
  std::atomic<long> live{0};  // objects made minus objects destroyed on this thread
  void* free[kClasses] = {};  // cached storage of each class, each holding the next
  unsigned freeCount[kClasses] = {};
  std::uint8_t state = kUnregistered;  // kClosed: the thread is ending, counts and storage go to the process
};
// Constant-initialised and trivially destructible: no guard on access. The runtime is loaded with
// the process, so its thread data sit in the static block and cost no lookup.
__attribute__((tls_model("initial-exec"))) thread_local ThreadBook t_book;

struct Books {
  std::mutex lock;
  std::vector<ThreadBook*> threads;
  long ended = 0;             // the count of threads that ended
  std::atomic<long> late{0};  // objects made or destroyed while their thread was ending
  static Books& Get() {
    static auto* books = new Books;  // lives to the end of the process
    return *books;
  }
};

struct ThreadBookCloser {
  ~ThreadBookCloser() {
    Books& books = Books::Get();
    {
      std::lock_guard guard(books.lock);
      books.ended += t_book.live.load(std::memory_order_relaxed);
      t_book.live.store(0, std::memory_order_relaxed);
      books.threads.erase(std::remove(books.threads.begin(), books.threads.end(), &t_book), books.threads.end());
      t_book.state = kClosed;
    }
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (void* storage = t_book.free[c]) {
        t_book.free[c] = *static_cast<void**>(storage);
        std::free(storage);
      }
      t_book.freeCount[c] = 0;
    }
  }
};

// The book of a thread whose book is not open: registered on its first use, null once it is ending.
[[gnu::noinline]] ThreadBook* RegisterBook() {
  ThreadBook& book = t_book;
  if (book.state == kClosed) return nullptr;
  book.state = kOpen;
  {
    Books& books = Books::Get();
    std::lock_guard guard(books.lock);
    books.threads.push_back(&book);
  }
  [[maybe_unused]] static thread_local ThreadBookCloser closer;
  return &book;
}

// The thread's book, registered on first use; null once the thread is ending.
inline ThreadBook* Book() {
  ThreadBook& book = t_book;
  if (book.state == kOpen) [[likely]]
    return &book;
  return RegisterBook();
}

void CountLive(ThreadBook* book, long delta) {
  if (book)
    book->live.store(book->live.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
  else
    Books::Get().late.fetch_add(delta, std::memory_order_relaxed);
}

// Storage of a size from the allocator, for what the thread's cache does not serve; null when the
// allocator fails.
[[gnu::noinline]] void* AllocateStorage(std::size_t size) {
  if (!QOR_OM_CACHES_STORAGE || size > kLargestCached) return std::malloc(size ? size : 1);
  return std::malloc(ClassSize(ClassOf(size)));
}

// Storage of a size from the thread's cache of its class; null when the cache holds none.
inline void* TakeCached(ThreadBook& book, std::size_t size) {
  if (!QOR_OM_CACHES_STORAGE || size > kLargestCached) return nullptr;
  const std::size_t sizeClass = ClassOf(size);
  void* storage = book.free[sizeClass];
  if (storage) [[likely]] {
    book.free[sizeClass] = *static_cast<void**>(storage);
    --book.freeCount[sizeClass];
  }
  return storage;
}

// Keeps storage of a size in the thread's cache of its class; false when the cache is full.
inline bool GiveCached(ThreadBook& book, void* storage, std::size_t size) {
  if (!QOR_OM_CACHES_STORAGE || size > kLargestCached) return false;
  const std::size_t sizeClass = ClassOf(size);
  if (book.freeCount[sizeClass] >= kCachedPerClass) [[unlikely]]
    return false;
  *static_cast<void**>(storage) = book.free[sizeClass];
  book.free[sizeClass] = storage;
  ++book.freeCount[sizeClass];
  return true;
}

// Storage of a size: from the thread's cache of its class, else from the allocator; null when the
// allocator fails.
inline void* TakeStorage(ThreadBook* book, std::size_t size) {
  if (book)
    if (void* storage = TakeCached(*book, size)) [[likely]]
      return storage;
  return AllocateStorage(size);
}

inline void GiveStorage(ThreadBook* book, void* storage, std::size_t size) {
  if (!book || !GiveCached(*book, storage, size)) std::free(storage);
}

// The whole of `operator new` and `operator delete`; their inline part serves the common case
// (an open book, a cached size, no failure asked for) without a call.
[[gnu::noinline]] void* NewObject(std::size_t size) noexcept {
  if (g_failAllocations.load(std::memory_order_relaxed) > 0) {
    int pending = g_failAllocations.load(std::memory_order_relaxed);
    while (pending > 0)
      if (g_failAllocations.compare_exchange_weak(pending, pending - 1)) return nullptr;
  }
  ThreadBook* book = Book();
  void* storage = TakeStorage(book, size);
  if (storage) CountLive(book, 1);
  return storage;
}

[[gnu::noinline]] void DeleteObject(void* storage, std::size_t size) noexcept {
  if (!storage) return;
  ThreadBook* book = Book();
  CountLive(book, -1);
  GiveStorage(book, storage, size);
}
}  // namespace

void* QorBaseUnknown::operator new(std::size_t size) noexcept {
  ThreadBook& book = t_book;
  if (book.state == kOpen && g_failAllocations.load(std::memory_order_relaxed) <= 0) [[likely]]
    if (void* storage = TakeCached(book, size)) [[likely]] {
      CountLive(&book, 1);
      return storage;
    }
  return NewObject(size);
}

void QorBaseUnknown::operator delete(void* storage, std::size_t size) noexcept {
  ThreadBook& book = t_book;
  if (storage && book.state == kOpen && GiveCached(book, storage, size)) [[likely]] {
    CountLive(&book, -1);
    return;
  }
  DeleteObject(storage, size);
}

long QorOMRuntime::LiveObjects() {
  Books& books = Books::Get();
  std::lock_guard guard(books.lock);
  long live = books.ended + books.late.load(std::memory_order_relaxed);
  for (const ThreadBook* book : books.threads) live += book->live.load(std::memory_order_relaxed);
  return live;
}
void QorOMRuntime::FailNextAllocations(int count) { g_failAllocations.store(count > 0 ? count : 0); }

void* QorOMComponentRecord::operator new(std::size_t size) {
  static_assert(sizeof(QorOMComponentRecord) >= sizeof(void*));
  if (void* storage = TakeStorage(Book(), size)) return storage;
  throw std::bad_alloc();
}

void QorOMComponentRecord::operator delete(void* storage, std::size_t size) noexcept {
  if (storage) GiveStorage(Book(), storage, size);
}

// ---------------------------------------------------------------------------------------------
// Component bookkeeping

QorOMComponentRecord* QorOMRuntimeAccess::MakeRecord(QorBaseUnknown* impl) {
  auto* record = new QorOMComponentRecord;
  Record(impl) = record;
  return record;
}

QorOMComponentRecord::Rare::~Rare() = default;

bool QorOMComponentRecord::GrowAnswers() {
  if (Dying()) return false;  // (a call-context tie made on the dying component itself)
  constexpr std::uint32_t kMostAnswers = std::numeric_limits<std::uint16_t>::max();
  if (m_answerCapacity == kMostAnswers) throw std::bad_alloc();  // as when the table cannot be had
  const std::uint32_t capacity = std::min<std::uint32_t>(QorOMGrownCapacity(m_answerCapacity), kMostAnswers);
  m_answers = QorOMMoveTable(m_answers, InlineAnswer(), m_answerCount, capacity);
  SetCapacity(static_cast<std::uint16_t>(capacity));
  return true;
}

void QorOMComponentRecord::ReleaseParts() {
  QorOMFreeTable(m_answers, InlineAnswer());
  m_answers = InlineAnswer();  // the capacity stays zero: dying
  extensions.ReleaseStorage();
  label = std::string();
  rare.reset();
}

[[gnu::noinline]] void QorOMRuntimeAccess::ReleaseRecordHeldWeakly(QorOMComponentRecord* rec) {
  rec->ReleaseParts();
  if (rec->weakReferences.fetch_add(QorOMComponentRecord::kComponentGone, std::memory_order_acq_rel) == 0)
    delete rec;  // the last weak reference went meanwhile
}

void QorOMRuntimeAccess::ReleaseWeakHold(QorOMComponentRecord* rec) {
  if (rec->weakReferences.fetch_sub(1, std::memory_order_acq_rel) == QorOMComponentRecord::kComponentGone + 1)
    delete rec;  // the component went before
}

[[gnu::noinline]] void QorOMRuntimeAccess::ReleaseSideData(QorOMComponentRecord* rec) {
  auto& sideData = rec->rare->sideData;
  while (!sideData.empty()) {
    std::unique_ptr<QorOMSideData> data = std::move(sideData.back().second);
    sideData.pop_back();
  }
}

// Out of line: Release, into which the destruction is inlined, then saves no registers on its common path.
[[gnu::noinline]] void QorOMRuntimeAccess::ReleaseExtensions(QorBaseUnknown*, QorOMComponentRecord* rec) {
  // Weak references read null already: the record is dying.
  // Extensions go in the reverse order of their creation; one may still release others' handles.
  while (!rec->extensions.empty()) {
    QorBaseUnknown* extension = rec->extensions.back().object;
    rec->extensions.pop_back();
    delete extension;
  }
  // Side data go after the extensions; an extension's destruction may have added the rare part.
  if (rec->rare) [[unlikely]]
    ReleaseSideData(rec);
}

[[gnu::noinline]] void QorOMRuntimeAccess::ReleaseUncounted(QorBaseUnknown* impl, QorOMComponentRecord* rec) {
  rec->SetDying();
  QOR_OM_USE(impl);
  ReleaseExtensions(impl, rec);
}

void QorOMRuntimeAccess::DestroyComponent(QorBaseUnknown* impl) {
  if (auto* rec = static_cast<QorOMComponentRecord*>(Record(impl))) {
    if (rec->Dying()) return;
    rec->SetDying();
    QOR_OM_USE(impl);
    ReleaseExtensions(impl, rec);
  }
  delete impl;
}

// ---------------------------------------------------------------------------------------------
// The sixteen base operations

HRESULT QorBaseUnknown::QueryInterface(const IID& iid, void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  QorBaseUnknown* impl = Access::ComponentOf(this);
  if (!impl) return E_NOINTERFACE;
  return QorOMInternal::QueryComponent(impl, iid, oObject);
}

ULONG QorBaseUnknown::AddRef() {
  if (Access::Role(this) == QorOMRole::Extension) return m_pOMLink->AddRef();
  QOR_OM_USE(this);
  return Access::Step(m_cOMRef, +1);
}

ULONG QorBaseUnknown::Release() {
  if (Access::Role(this) == QorOMRole::Extension) return m_pOMLink->Release();
  QOR_OM_USE(this);
  ULONG count = Access::Step(m_cOMRef, -1);
  QOR_OM_USE_END();
  if (count == 0) Access::DestroyComponent(this);
  return count;
}

HRESULT QorBaseUnknown::GetTypeInfoCount(unsigned int* oCount) {
  if (oCount) *oCount = 0;
  return E_NOTIMPL;
}
HRESULT QorBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** oInfo) {
  if (oInfo) *oInfo = nullptr;
  return E_NOTIMPL;
}
HRESULT QorBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) { return E_NOTIMPL; }
HRESULT QorBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*, unsigned int*) {
  return E_NOTIMPL;
}

HRESULT QorBaseUnknown::QueryInterface(const char* interfaceName, void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  QorMetaClass* meta = QorOMMeta::Find(interfaceName);
  if (!meta || !meta->IsInterface()) return E_NOINTERFACE;
  return QueryInterface(meta->GetClassId(), oObject);
}

QorBaseUnknown::~QorBaseUnknown() {
  switch (Access::Role(this)) {
    case QorOMRole::Implementation:
      if (auto* rec = static_cast<QorOMComponentRecord*>(m_pOMRecord)) {
        // An object destroyed without its count dropping (a stack object) still frees its extensions.
        if (!rec->Dying()) [[unlikely]]
          Access::ReleaseUncounted(this, rec);
        Access::ReleaseRecord(rec);
      }
      break;
    case QorOMRole::Tie:  // its record word holds its component
    case QorOMRole::Extension:
      break;
  }
  m_pOMRecord = nullptr;
}

QorMetaClass* QorBaseUnknown::GetMetaObject() const { return QorBaseUnknown::MetaObject(); }
const char* QorBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }
int QorBaseUnknown::IsAKindOf(const char* name) const { return GetMetaObject()->IsAKindOf(name); }

QorBaseUnknown* QorBaseUnknown::GetImpl(int) const { return Access::ComponentOf(this); }
int QorBaseUnknown::IsNull() const { return 0; }
int QorBaseUnknown::IsEqual(QorBaseUnknown* other) const {
  return other && GetImpl() != nullptr && GetImpl() == other->GetImpl();
}
HRESULT QorBaseUnknown::ChangeComponentState(int, int, const void*) { return S_OK; }

// ---------------------------------------------------------------------------------------------
// Handles and weak references

QorNullHandleError::QorNullHandleError(const char* interfaceName)
    : std::logic_error(std::string("null handle used: ") + (interfaceName ? interfaceName : "?")) {}

QorListIndexError::QorListIndexError(int index, int size)
    : std::out_of_range("list index " + std::to_string(index) + " outside 1.." + std::to_string(size)) {}

QorBaseUnknown* QorHandleBase::CastTo(QorBaseUnknown* object, const IID& iid) {
  if (!object) return nullptr;
  void* answer = nullptr;
  if (FAILED(object->QueryInterface(iid, &answer))) return nullptr;
  return static_cast<QorBaseUnknown*>(answer);
}

QorBaseUnknown_WR::QorBaseUnknown_WR(QorBaseUnknown* object) { *this = object; }

QorBaseUnknown_WR::QorBaseUnknown_WR(const QorBaseUnknown_WR& other)
    : m_record(other.m_record), m_object(other.m_object) {
  if (m_record) m_record->weakReferences.fetch_add(1, std::memory_order_relaxed);
}

QorBaseUnknown_WR& QorBaseUnknown_WR::operator=(const QorBaseUnknown_WR& other) {
  if (this == &other) return *this;
  if (other.m_record) other.m_record->weakReferences.fetch_add(1, std::memory_order_relaxed);
  Reset();
  m_record = other.m_record;
  m_object = other.m_object;
  return *this;
}

QorBaseUnknown_WR& QorBaseUnknown_WR::operator=(QorBaseUnknown* object) {
  Reset();
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return *this;
  QOR_OM_USE(impl);
  // The reference holds the component's record, where it reads whether the component is gone: a
  // holder that then queries the component reads the record's first line once.
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  if (rec->Dying()) return *this;
  rec->weakReferences.fetch_add(1, std::memory_order_relaxed);
  m_record = rec;
  m_object = Access::Role(object) == QorOMRole::Tie ? impl : object;
  return *this;
}

QorBaseUnknown_WR::~QorBaseUnknown_WR() { Reset(); }

void QorBaseUnknown_WR::Reset() {
  if (m_record) Access::ReleaseWeakHold(m_record);
  m_record = nullptr;
  m_object = nullptr;
}

bool QorBaseUnknown_WR::IsNull() const { return !m_record || m_record->DyingForWeakReference(); }

QorBaseUnknown_var QorBaseUnknown_WR::Get() const {
  if (IsNull()) return QorBaseUnknown_var();
  return QorBaseUnknown_var(m_object);
}

// ---------------------------------------------------------------------------------------------
// Late types and labels

void QorOMRuntime::SetLateType(QorBaseUnknown* object, const char* lateType) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return;
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  // Resolved now: the name is looked up once, not at each component's first query.
  rec->typeMeta = lateType && *lateType ? pvk::internal::fct_FindMetaObject(lateType) : nullptr;
}

const char* QorOMRuntime::LateTypeOf(QorBaseUnknown* object) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return "";
  QOR_OM_USE(impl);
  QorMetaClass* meta = QorOMInternal::TypeMetaOf(impl, Access::ComponentRecord(impl));
  return meta ? meta->GetName() : "";
}

std::vector<QorBaseUnknown*> QorOMRuntime::ExtensionsOf(QorBaseUnknown* object) {
  std::vector<QorBaseUnknown*> result;
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return result;
  QOR_OM_USE(impl);
  if (!Access::Record(impl)) return result;
  for (auto& e : Access::ComponentRecord(impl)->extensions) result.push_back(e.object);
  return result;
}

QorOMSideData::~QorOMSideData() = default;

QorOMSideData* QorOMRuntime::SideDataOf(QorBaseUnknown* object, const void* key) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl || !Access::Record(impl)) return nullptr;
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  if (rec->Dying() || !rec->rare) return nullptr;
  for (auto& [known, data] : rec->rare->sideData)
    if (known == key) return data.get();
  return nullptr;
}

QorOMSideData* QorOMRuntime::KeepSideData(QorBaseUnknown* object, const void* key,
                                          std::unique_ptr<QorOMSideData> data) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl || !data) return nullptr;
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  if (rec->Dying()) return nullptr;
  QorOMSideData* kept = data.get();
  auto& sideData = rec->MakeRare().sideData;
  for (auto& [known, held] : sideData) {
    if (known != key) continue;
    std::swap(held, data);  // the replaced data go when this call ends
    return kept;
  }
  sideData.emplace_back(key, std::move(data));
  return kept;
}

void QorOMRecorder::SetLabel(QorBaseUnknown* object, const std::string& label) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return;
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  rec->label = label;
}

std::string QorOMRecorder::Label(QorBaseUnknown* object) {
  QorBaseUnknown* impl = Access::ComponentOf(object);
  if (!impl) return "null";
  QOR_OM_USE(impl);
  QorOMComponentRecord* rec = Access::ComponentRecord(impl);
  if (!rec->label.empty()) return rec->label.str();
  static std::atomic<long> serials{0};
  long& serial = rec->MakeRare().serial;
  if (!serial) serial = ++serials;
  return std::string(QorOMRuntime::LateTypeOf(impl)) + "#" + std::to_string(serial);
}
