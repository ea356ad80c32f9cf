// Internal bookkeeping of the object-model runtime (not installed).
#pragma once

#include "QorBaseUnknown.h"
#include "QorOMDictionary.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

enum class QorOMRole : std::uint8_t { Implementation = 0, Extension = 1, Tie = 2 };

/// Shared by a component and its weak references; `component` turns null when the component goes.
struct QorOMWeakBlock {
  std::atomic<QorBaseUnknown*> component{nullptr};
  std::atomic<int> references{1};
  void Release() {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
};

/// What the runtime keeps for a component, made on first need.
struct QorOMComponentRecord {
  struct Answer {
    IID iid;
    QorBaseUnknown* object;  // the implementation, an extension or a linked tie
    bool linkedTie;
  };
  struct Extension {
    QorMetaClass* classMeta;
    QorBaseUnknown* object;
  };
  std::vector<Answer> answers;
  std::vector<Extension> extensions;
  QorMetaClass* typeMeta = nullptr;  // resolved on first lookup
  std::string lateType;              // set by the platform for its core components
  std::string label;
  long serial = 0;
  QorOMWeakBlock* weak = nullptr;
  bool dying = false;
};

struct QorOMTieRecord {
  QorMetaClass* tieMeta;
  QorBaseUnknown* component;
  ENUMTypeOfClass tieKind;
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
  static std::atomic<std::uint16_t>& Use(QorBaseUnknown* o) { return o->m_OMUse; }

  /// The implementation object of the component the object belongs to.
  static QorBaseUnknown* ComponentOf(const QorBaseUnknown* o);
  /// The component's record, made when missing.
  static QorOMComponentRecord* ComponentRecord(QorBaseUnknown* impl);
  static QorOMTieRecord* TieRecord(const QorBaseUnknown* tie) { return static_cast<QorOMTieRecord*>(Record(tie)); }
  /// Called when the component's count drops to zero.
  static void DestroyComponent(QorBaseUnknown* impl);
  /// Destroys the extensions of a component and clears its weak references.
  static void ReleaseExtensions(QorBaseUnknown* impl, QorOMComponentRecord* rec);
};

/// Makes the dictionary's registrations of a class serve one more late type.
void QorOMDictionaryAttachLateType(QorMetaClass* classMeta, QorMetaClass* lateType);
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
/// The dictionary's creator for a type meta and an interface (test doubles first), or null.
QorOMCreator FindCreator(QorMetaClass* typeMeta, const IID& iid);
/// The meta object the dictionary looks a component up by.
QorMetaClass* TypeMetaOf(QorBaseUnknown* impl, QorOMComponentRecord* rec);
}  // namespace QorOMInternal
