// Internal bookkeeping of the object-model runtime (not installed).
#pragma once

#include "QorBaseUnknown.h"
#include "QorOMDictionary.h"
#include "QorOMSideData.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Nothing here is seen outside the runtime: its calls stay direct and may be inlined.
#pragma GCC visibility push(hidden)

enum class QorOMRole : std::uint8_t { Implementation = 0, Extension = 1, Tie = 2 };

/// The capacity a table of a record grows to: by half its capacity, at least one, so that a table
/// stays near the size of what it holds.
constexpr std::uint32_t QorOMGrownCapacity(std::uint32_t iCapacity) {
  return iCapacity + (iCapacity > 1 ? iCapacity / 2 : 1);
}

/// Gives back a table's storage unless it is the table's inline one (a table never points to null:
/// no test of its own).
inline void QorOMFreeTable(void* iData, const void* iInline) {
  if (iData != iInline) ::operator delete[](iData);
}

/// Moves a table of plain values into new storage of `iCapacity` values: its first `iCount` are
/// copied and its old storage given back. Answers the new storage.
template <class T>
T* QorOMMoveTable(T* iData, const void* iInline, std::uint32_t iCount, std::uint32_t iCapacity) {
  T* data = static_cast<T*>(::operator new[](iCapacity * sizeof(T)));
  std::memcpy(static_cast<void*>(data), iData, iCount * sizeof(T));
  QorOMFreeTable(iData, iInline);
  return data;
}

/// A vector of plain values that keeps its first N in place: the records of most components hold a
/// few answers and extensions, which then cost no allocation of their own. It grows by
/// `QorOMGrownCapacity`.
template <class T, std::uint32_t N>
class QorOMSmallVector {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(N > 0);

 public:
  QorOMSmallVector() = default;
  QorOMSmallVector(const QorOMSmallVector&) = delete;
  QorOMSmallVector& operator=(const QorOMSmallVector&) = delete;
  ~QorOMSmallVector() { QorOMFreeTable(m_data, Inline()); }

  T* begin() { return m_data; }
  T* end() { return m_data + m_size; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_size; }
  std::size_t size() const { return m_size; }
  std::size_t capacity() const { return m_capacity; }
  bool empty() const { return m_size == 0; }
  T& back() { return m_data[m_size - 1]; }
  void pop_back() { --m_size; }
  void clear() { m_size = 0; }
  void push_back(const T& value) {
    if (m_size == m_capacity) Grow();
    m_data[m_size++] = value;
  }
  /// Empties the vector and gives back the storage it holds apart.
  void ReleaseStorage() {
    QorOMFreeTable(m_data, Inline());
    m_data = Inline();
    m_size = 0;
    m_capacity = N;
  }
  /// Appends an element left for the caller to fill (no copy of a temporary).
  T& push_back_uninitialised() {
    if (m_size == m_capacity) Grow();
    return m_data[m_size++];
  }
  /// Removes [first, last), which must end at end() (the erase-remove idiom).
  void erase(T* first, T* last) {
    if (last != end())
      std::memmove(static_cast<void*>(first), last, static_cast<std::size_t>(end() - last) * sizeof(T));
    m_size -= static_cast<std::uint32_t>(last - first);
  }

 private:
  T* Inline() { return reinterpret_cast<T*>(m_inline); }
  // Out of line: the callers' common path then keeps its registers.
  [[gnu::noinline, gnu::cold]] void Grow() {
    const std::uint32_t capacity = QorOMGrownCapacity(m_capacity);
    m_data = QorOMMoveTable(m_data, Inline(), m_size, capacity);
    m_capacity = capacity;
  }
  // The header first: a scan reads it and the table apart without the storage in place between.
  T* m_data = Inline();
  std::uint32_t m_size = 0;
  std::uint32_t m_capacity = N;
  alignas(T) unsigned char m_inline[N * sizeof(T)];
};

/// A component's label in storage of its own size (its length, then its text); null for none.
class QorOMLabel {
 public:
  QorOMLabel() = default;
  QorOMLabel(const QorOMLabel&) = delete;
  QorOMLabel& operator=(const QorOMLabel&) = delete;
  bool empty() const { return !m_storage; }
  std::string str() const {
    if (!m_storage) return std::string();
    std::size_t size;
    std::memcpy(&size, m_storage.get(), sizeof(size));
    return std::string(m_storage.get() + sizeof(size), size);
  }
  QorOMLabel& operator=(const std::string& text) {
    m_storage.reset();
    if (text.empty()) return *this;
    const std::size_t size = text.size();
    m_storage = std::make_unique_for_overwrite<char[]>(sizeof(size) + size);
    std::memcpy(m_storage.get(), &size, sizeof(size));
    std::memcpy(m_storage.get() + sizeof(size), text.data(), size);
    return *this;
  }

 private:
  std::unique_ptr<char[]> m_storage;
};

/// What the runtime keeps for a component, made on first need. Its storage is reused (see
/// `QorOMRuntimeAccess::ComponentRecord`): every component that is queried makes one.
struct QorOMComponentRecord {
  struct Answer {
    IID iid;
    QorBaseUnknown* object;  // the implementation, an extension or a linked tie (a tie by its role)
  };
  struct Extension {
    QorMetaClass* classMeta;
    QorBaseUnknown* object;
  };
  // What few components carry, apart: a serial for their default label, the side data of other
  // layers. A component without them pays one word for them, and one test at its destruction.
  struct Rare {
    Rare() = default;
    Rare(const Rare&) = delete;
    Rare& operator=(const Rare&) = delete;
    [[gnu::noinline]] ~Rare();  // out of line: a record's destruction keeps only the test for its rare part
    long serial = 0;
    std::vector<std::pair<const void*, std::unique_ptr<QorOMSideData>>> sideData;
  };
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iStorage, std::size_t iSize) noexcept;

  QorOMComponentRecord() = default;
  QorOMComponentRecord(const QorOMComponentRecord&) = delete;
  QorOMComponentRecord& operator=(const QorOMComponentRecord&) = delete;
  ~QorOMComponentRecord() { QorOMFreeTable(m_answers, InlineAnswer()); }

  Rare& MakeRare() {
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
  }

  /// A bit of `AnswerBits()` for an interface identifier.
  static std::uint32_t AnswerBit(const IID& iid) {
    std::uint64_t words[2];
    std::memcpy(words, &iid, sizeof(words));
    return 1u << (((words[0] ^ words[1]) * 0x9e3779b97f4a7c15ull) >> 59);
  }
  /// The bits of the kept answers' interfaces. A set bit only means that the answers must be scanned.
  std::uint32_t AnswerBits() const { return m_answerBits; }
  const Answer* AnswersBegin() const { return m_answers; }
  const Answer* AnswersEnd() const { return m_answers + m_answerCount; }
  /// Adds an answer whose bit the caller computed (`AnswerBit(iid)`); a dying component keeps none.
  void AddAnswer(const IID& iid, QorBaseUnknown* object, std::uint32_t bit) {
    if (m_answerCount == m_answerCapacity)
      if (!GrowAnswers()) return;
    Answer& answer = m_answers[m_answerCount++];
    answer.iid = iid;
    answer.object = object;
    m_answerBits |= bit;
  }
  void AddAnswer(const IID& iid, QorBaseUnknown* object) { AddAnswer(iid, object, AnswerBit(iid)); }
  /// The object kept as the answer for the interface, or null; `bit` is `AnswerBit(iid)`. A query
  /// for an interface whose bit is clear skips the scan of the answers.
  QorBaseUnknown* FindAnswer(const IID& iid, std::uint32_t bit) const {
    if (!(m_answerBits & bit)) return nullptr;
    for (const Answer* answer = AnswersBegin(); answer != AnswersEnd(); ++answer)
      if (answer->iid == iid) return answer->object;
    return nullptr;
  }
  /// Removes the answers held by an object (a linked tie that goes) and recomputes the bits, so that
  /// the next query for its interface skips the scan again.
  void RemoveAnswersOf(const QorBaseUnknown* object) {
    Answer* const end = m_answers + m_answerCount;
    Answer* kept = m_answers;
    while (kept != end && kept->object != object) ++kept;
    if (kept == end) return;
    for (Answer* next = kept + 1; next != end; ++next)
      if (next->object != object) *kept++ = *next;
    m_answerCount = static_cast<std::uint16_t>(kept - m_answers);
    std::uint32_t bits = 0;
    for (const Answer* answer = AnswersBegin(); answer != AnswersEnd(); ++answer) bits |= AnswerBit(answer->iid);
    m_answerBits = bits;
  }
  /// True once the component is being destroyed: it makes no extension and answers no query.
  bool Dying() const { return m_answerCapacity == 0; }
  /// The same, read by a weak reference, which any thread may hold (the component's thread writes
  /// the capacity through `SetCapacity` only).
  bool DyingForWeakReference() const {
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_answerCapacity))
               .load(std::memory_order_acquire) == 0;
  }
  /// Marks the component as being destroyed. A dying component keeps no answer and no room for
  /// one: a capacity of zero tells it, in the bytes every query and weak reference reads, and its
  /// queries find no answer before they test it.
  void SetDying() {
    m_answerCount = 0;
    m_answerBits = 0;
    SetCapacity(0);
  }

  /// Weak references held on the record, plus `kComponentGone` once the component is destroyed.
  /// The record's storage stays while weak references remain: they read `Dying()` in it, and the
  /// last one to go frees it. The component's destruction and the weak references' releases
  /// change the count by read-modify-writes only, so that exactly one of them frees the record.
  static constexpr std::uint32_t kComponentGone = 1u << 31;
  /// Drops the parts of a record whose component is gone but whose weak references remain.
  void ReleaseParts();

 private:
  Answer* InlineAnswer() { return reinterpret_cast<Answer*>(m_inlineAnswer); }
  void SetCapacity(std::uint16_t capacity) {
    std::atomic_ref<std::uint16_t>(m_answerCapacity).store(capacity, std::memory_order_release);
  }
  // Grows the table by `QorOMGrownCapacity` (at most to the count's limit); false when dying.
  [[gnu::noinline, gnu::cold]] bool GrowAnswers();

  // The first 16 bytes hold all that the query of a kept answer reads in the record, and whether
  // the component is dying: one cache line, whatever the 16-byte alignment of the record. The
  // answers live apart once there are more than one, each table of a size near what it holds.
  Answer* m_answers = InlineAnswer();
  std::uint16_t m_answerCount = 0;
  std::uint16_t m_answerCapacity = 1;  // 0: dying
  std::uint32_t m_answerBits = 0;

 public:
  // Then what a query that finds no answer reads next, and the making of an extension or a tie.
  // The type the dictionary looks the component up by: its declared late type, else resolved from
  // its class on first lookup.
  QorMetaClass* typeMeta = nullptr;
  // One in place: a fresh component's first extension costs no allocation, and the many records
  // that hold none stay small. Larger tables live apart.
  QorOMSmallVector<Extension, 1> extensions;
  std::atomic<std::uint32_t> weakReferences{0};  // see kComponentGone
  QorOMLabel label;                              // many components are named by the layers that make them
  std::unique_ptr<Rare> rare;

 private:
  // A fresh component's first answer, after what is read more often.
  alignas(Answer) unsigned char m_inlineAnswer[sizeof(Answer)];
};

struct QorTieClassSlot {
  QorMetaClass* classMeta;
  QorOMClassCreator creator;
  ENUMTypeOfClass classKind;
};

/// The runtime's access to the private bookkeeping of `QorBaseUnknown`.
struct QorOMRuntimeAccess {
  static QorOMRole Role(const QorBaseUnknown* o) { return static_cast<QorOMRole>(o->m_OMRole); }
  static void SetRole(QorBaseUnknown* o, QorOMRole r) { o->m_OMRole = static_cast<std::uint8_t>(r); }
  static QorBaseUnknown*& Link(QorBaseUnknown* o) { return o->m_pOMLink; }
  static QorBaseUnknown* Link(const QorBaseUnknown* o) { return o->m_pOMLink; }
  static void*& Record(QorBaseUnknown* o) { return o->m_pOMRecord; }
  static void* Record(const QorBaseUnknown* o) { return o->m_pOMRecord; }
  static std::atomic<ULONG>& Count(QorBaseUnknown* o) { return o->m_cOMRef; }
  /// Moves a count by one step and answers the new count. A component is used by one thread at a
  /// time, and a hand-over synchronises: the count needs no read-modify-write shared between
  /// threads, only a word that another thread may read while the component is in use.
  static ULONG Step(std::atomic<ULONG>& count, int step) {
    const ULONG next = count.load(std::memory_order_relaxed) + static_cast<ULONG>(step);
    count.store(next, std::memory_order_relaxed);
    return next;
  }
  static std::atomic<std::uint16_t>& Use(QorBaseUnknown* o) { return o->m_OMUse; }

  /// The implementation object of the component the object belongs to.
  static QorBaseUnknown* ComponentOf(const QorBaseUnknown* o) {
    if (!o) return nullptr;
    switch (Role(o)) {
      case QorOMRole::Extension:
        return Link(o);
      case QorOMRole::Tie:
        return TieComponent(o);
      case QorOMRole::Implementation:
      default:
        return const_cast<QorBaseUnknown*>(o);
    }
  }
  /// The component's record, made when missing.
  static QorOMComponentRecord* ComponentRecord(QorBaseUnknown* impl) {
    if (void* record = Record(impl)) return static_cast<QorOMComponentRecord*>(record);
    return MakeRecord(impl);
  }
  static QorOMComponentRecord* MakeRecord(QorBaseUnknown* impl);
  /// A tie's component, kept in the tie itself (its record word).
  static QorBaseUnknown* TieComponent(const QorBaseUnknown* tie) { return static_cast<QorBaseUnknown*>(Record(tie)); }
  /// Called when the component's count drops to zero.
  static void DestroyComponent(QorBaseUnknown* impl);
  /// Destroys the extensions of a component marked dying (its weak references read null already).
  static void ReleaseExtensions(QorBaseUnknown* impl, QorOMComponentRecord* rec);
  /// The same for an implementation object destroyed without its count dropping (a stack object).
  static void ReleaseUncounted(QorBaseUnknown* impl, QorOMComponentRecord* rec);
  /// The part of `ReleaseExtensions` for a record with side data (after the extensions, the last
  /// first).
  static void ReleaseSideData(QorOMComponentRecord* rec);
  /// Frees the record of a destroyed component, or leaves it to its last weak reference.
  static void ReleaseRecord(QorOMComponentRecord* rec) {
    if (rec->weakReferences.load(std::memory_order_acquire) == 0) [[likely]]
      delete rec;  // none held: none can be taken any more
    else
      ReleaseRecordHeldWeakly(rec);
  }
  static void ReleaseRecordHeldWeakly(QorOMComponentRecord* rec);
  /// Drops a weak reference's hold on a record.
  static void ReleaseWeakHold(QorOMComponentRecord* rec);
};

/// Makes the dictionary's registrations of a class serve one more late type.
void QorOMDictionaryAttachLateType(QorMetaClass* classMeta, QorMetaClass* lateType);
/// Tells the dictionary's lookups that what they answer may have changed (a registration, a test
/// double, a late-type base, a meta object completed).
void QorOMDictionaryChanged();
/// Adds a line to the report of `QorOMRuntime::RegistrationConflicts`.
void QorOMDictionaryReportConflict(const std::string& line);

// ---------------------------------------------------------------------------------------------
// The one-thread-at-a-time check of components (debug builds)

#ifndef NDEBUG
#define QOR_OM_CHECKS_THREAD_USE 1
#else
#define QOR_OM_CHECKS_THREAD_USE 0
#endif

#if QOR_OM_CHECKS_THREAD_USE
/// Marks one call on a component for its scope. The component's use word holds the calling
/// thread's token (12 bits) and the depth of its nested calls (4 bits, saturating: calls deeper
/// than 15 are not counted, which keeps the count right as calls unwind in order). A thread that
/// enters while another one's depth is above zero is reported and not counted. The word is
/// accessed relaxed: it must not make a hand-over synchronise that the program does not.
class QorOMUse {
 public:
  explicit QorOMUse(QorBaseUnknown* impl) : m_word(impl ? &QorOMRuntimeAccess::Use(impl) : nullptr) {
    m_counted = m_word && Enter(*m_word);
  }
  ~QorOMUse() { End(); }
  QorOMUse(const QorOMUse&) = delete;
  QorOMUse& operator=(const QorOMUse&) = delete;
  /// Ends the call before the scope does (before the component may be destroyed).
  void End() {
    if (m_counted) m_word->fetch_sub(1, std::memory_order_relaxed);
    m_counted = false;
  }

 private:
  static bool Enter(std::atomic<std::uint16_t>& word);
  std::atomic<std::uint16_t>* m_word;
  bool m_counted = false;
};
#define QOR_OM_USE(IMPL) QorOMUse qorOMUse_(IMPL)
#define QOR_OM_USE_END() qorOMUse_.End()
#else
#define QOR_OM_USE(IMPL) ((void)0)
#define QOR_OM_USE_END() ((void)0)
#endif

namespace QorOMInternal {
/// The runtime's one re-entrant lock: meta objects, the dictionary and module loading.
std::recursive_mutex& Lock();
/// The extension of a class on a component, made when missing; null when it cannot be made.
QorBaseUnknown* FindOrMakeExtension(QorBaseUnknown* impl, QorMetaClass* classMeta, QorOMClassCreator creator);
/// The whole query of a component for an interface.
HRESULT QueryComponent(QorBaseUnknown* impl, const IID& iid, void** oObject);
/// The dictionary's creator for a type meta and an interface (test doubles first), or null; made
/// under the runtime's lock (a query asks it only for what its thread does not remember).
QorOMCreator LookUpCreator(QorMetaClass* typeMeta, const IID& iid);
/// The meta object the dictionary looks a component up by.
QorMetaClass* TypeMetaOf(QorBaseUnknown* impl, QorOMComponentRecord* rec);
}  // namespace QorOMInternal

#pragma GCC visibility pop
