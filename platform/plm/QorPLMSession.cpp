#include "QorPLMSession.h"

#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

struct QorPLMSessionAccess {
  /// The live scoped sessions, innermost last.
  static std::vector<QorPLMSession*>& Stack() {
    static auto* stack = new std::vector<QorPLMSession*>;  // lives to the end of the process
    return *stack;
  }
};

namespace {
std::atomic<long> g_identifiers{0};

// ---- the one-builder-at-a-time check (debug builds) ------------------------------------------

#ifndef NDEBUG
constexpr bool kChecksBuilders = true;
#else
constexpr bool kChecksBuilders = false;
#endif

/// The thread inside a building call (its token, high half) and the depth of its nested building
/// calls (low half); zero when none builds. Accessed relaxed: the check must not make a hand-over
/// synchronise that the program does not.
std::atomic<std::uint64_t> g_builder{0};

std::uint32_t ThreadToken() {
  static std::atomic<std::uint32_t> next{0};
  thread_local const std::uint32_t token = next.fetch_add(1, std::memory_order_relaxed) + 1;
  return token;
}

/// Whether a thread other than the caller is inside a building call; reports it when so.
bool AnotherThreadBuilds(std::uint64_t iWord) {
  if (static_cast<std::uint32_t>(iWord) == 0 || static_cast<std::uint32_t>(iWord >> 32) == ThreadToken()) return false;
  __OmyAssertionFailed(__FILE__, __LINE__);
  return true;
}

/// A reading call on the sessions: reported while another thread builds.
void CheckReading() {
  if (kChecksBuilders) AnotherThreadBuilds(g_builder.load(std::memory_order_relaxed));
}

/// Marks a building call for its scope. A thread that enters while another builds is reported and
/// not counted.
class Building {
 public:
  Building() {
    if (!kChecksBuilders) return;
    std::uint64_t current = g_builder.load(std::memory_order_relaxed);
    for (;;) {
      if (AnotherThreadBuilds(current)) return;
      const std::uint64_t next =
          static_cast<std::uint32_t>(current) == 0 ? (std::uint64_t{ThreadToken()} << 32 | 1) : current + 1;
      if (g_builder.compare_exchange_weak(current, next, std::memory_order_relaxed)) break;
    }
    m_counted = true;
  }
  ~Building() {
    if (!m_counted) return;
    // The last level gives the word back whole (token and depth), so that no thread is recorded.
    std::uint64_t current = g_builder.load(std::memory_order_relaxed);
    while (!g_builder.compare_exchange_weak(current, static_cast<std::uint32_t>(current) == 1 ? 0 : current - 1,
                                            std::memory_order_relaxed)) {
    }
  }
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;

 private:
  bool m_counted = false;
};

/// The late type whose registrations a modeler kind of component inherits.
const char* KindBase(QorPLMKind iKind) {
  switch (iKind) {
    case QorPLMKind::Reference:
      return "QorPLMModelerReference";
    case QorPLMKind::Instance:
      return "QorPLMModelerInstance";
    case QorPLMKind::RepReference:
      return "QorPLMModelerRepReference";
    case QorPLMKind::RepInstance:
      return "QorPLMModelerRepInstance";
    case QorPLMKind::Connection:
      return "QorPLMModelerConnection";
    case QorPLMKind::Foreign:
    default:
      return nullptr;
  }
}

void DeclareKindBases() {
  static const bool declared = [] {
    QorOMRuntime::DeclareLateTypeBase("QorPLMModelerReference", "QorPLMModelerEntity");
    QorOMRuntime::DeclareLateTypeBase("QorPLMModelerInstance", "QorPLMModelerEntity");
    QorOMRuntime::DeclareLateTypeBase("QorPLMModelerConnection", "QorPLMModelerEntity");
    QorOMRuntime::DeclareLateTypeBase("QorPLMModelerRepReference", "QorPLMModelerReference");
    QorOMRuntime::DeclareLateTypeBase("QorPLMModelerRepInstance", "QorPLMModelerInstance");
    return true;
  }();
  (void)declared;
}
}  // namespace

QorPLMSession::QorPLMSession() {
  Building building;
  QorPLMSessionAccess::Stack().push_back(this);
}

QorPLMSession::~QorPLMSession() {
  Building building;
  Clear();
  auto& stack = QorPLMSessionAccess::Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

bool QorPLMSession::ChecksBuildingThreads() { return kChecksBuilders; }

QorPLMSession* QorPLMSession::Current() {
  CheckReading();
  auto& stack = QorPLMSessionAccess::Stack();
  if (!stack.empty()) return stack.back();
  // The process's default session: made on first need, never destroyed (its components stay
  // reachable to the end of the process). It is no scoped session.
  static QorPLMSession* fallback = [] {
    QorPLMSession* session = new QorPLMSession;
    auto& s = QorPLMSessionAccess::Stack();
    s.erase(std::remove(s.begin(), s.end(), session), s.end());
    session->m_default = true;
    return session;
  }();
  return fallback;
}

std::string QorPLMSession::ShortName(const char* iLateType) {
  std::string name = iLateType ? iLateType : "";
  if (name.rfind("PCCMem", 0) == 0) name.erase(0, 6);
  if (name.rfind("VYN", 0) == 0 && name.size() > 3) name.erase(0, 3);
  return name.empty() ? std::string("Component") : name;
}

QorBaseUnknown_var QorPLMSession::Adopt(QorPLMComponent* iNew, QorPLMKind iKind, const char* iLateType,
                                        const char* iLabel) {
  if (!iNew) return QorBaseUnknown_var();
  Building building;
  DeclareKindBases();
  const char* lateType = iLateType && *iLateType ? iLateType : "QorPLMForeign";
  iNew->m_kind = iKind;
  iNew->m_session = this;
  iNew->m_lateType = &QorOMInterned::Text(lateType);
  iNew->m_serial = static_cast<std::uint64_t>(++g_identifiers);
  QorOMRuntime::SetLateType(iNew, lateType);
  if (const char* base = KindBase(iKind)) QorOMRuntime::DeclareLateTypeBase(lateType, base);
  int rank = ++m_ranks[lateType];
  QorOMRecorder::SetLabel(iNew,
                          iLabel && *iLabel ? std::string(iLabel) : ShortName(lateType) + "." + std::to_string(rank));
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(iNew));
  iNew->Release();  // the creation reference: the session's handle is now the holder
  m_components.push_back(handle);
  return handle;
}

QorBaseUnknown_var QorPLMSession::Make(QorPLMKind iKind, const char* iLateType, const char* iLabel) {
  QorBaseUnknown* raw = QorPLMComponent::CreateItself();
  if (!raw) return QorBaseUnknown_var();
  return Adopt(static_cast<QorPLMComponent*>(raw), iKind, iLateType, iLabel);
}

QorBaseUnknown_var QorPLMSession::CreateReference(const char* iLateType, const char* iLabel) {
  return Make(QorPLMKind::Reference, iLateType, iLabel);
}

QorBaseUnknown_var QorPLMSession::CreateRepReference(const char* iLateType, const char* iLabel) {
  return Make(QorPLMKind::RepReference, iLateType, iLabel);
}

QorBaseUnknown_var QorPLMSession::CreateInstance(const char* iLateType, QorBaseUnknown* iReference,
                                                 QorBaseUnknown* iFather, const char* iLabel) {
  QorBaseUnknown_var instance = Make(QorPLMKind::Instance, iLateType, iLabel);
  Link(instance, iReference, iFather, QorPLMCoreType::Instance);
  return instance;
}

QorBaseUnknown_var QorPLMSession::CreateRepInstance(const char* iLateType, QorBaseUnknown* iRepReference,
                                                    QorBaseUnknown* iFather, const char* iLabel) {
  QorBaseUnknown_var instance = Make(QorPLMKind::RepInstance, iLateType, iLabel);
  Link(instance, iRepReference, iFather, QorPLMCoreType::RepInstance);
  return instance;
}

QorBaseUnknown_var QorPLMSession::CreateConnection(const char* iLateType, QorBaseUnknown* iOwner, const char* iLabel) {
  QorBaseUnknown_var connection = Make(QorPLMKind::Connection, iLateType, iLabel);
  Link(connection, nullptr, iOwner, QorPLMCoreType::Connection);
  return connection;
}

QorBaseUnknown_var QorPLMSession::CreateForeign(const char* iLateType, const char* iLabel) {
  return Make(QorPLMKind::Foreign, iLateType, iLabel);
}

void QorPLMSession::Link(QorBaseUnknown* iInstance, QorBaseUnknown* iReference, QorBaseUnknown* iFather,
                         int iCoreType) {
  if (!iInstance) return;
  if (QorPLMComponent* reference = QorPLMComponent::Of(iReference)) reference->AddInstance(iInstance);
  if (QorPLMComponent* father = QorPLMComponent::Of(iFather)) father->AddChild(iInstance, iCoreType);
}

HRESULT QorPLMSession::Delete(QorBaseUnknown* iComponent) {
  Building building;
  QorPLMComponent* component = QorPLMComponent::Of(iComponent);
  if (!component) return E_INVALIDARG;
  auto it = std::find_if(m_components.begin(), m_components.end(),
                         [component](const QorBaseUnknown_var& c) { return c.Get() == component; });
  if (it == m_components.end()) return E_INVALIDARG;
  QorBaseUnknown_var keep = *it;  // the component lives until this call ends
  if (QorPLMComponent* father = QorPLMComponent::Of(component->GetFather())) father->RemoveChild(component);
  if (QorPLMComponent* reference = QorPLMComponent::Of(component->GetReference())) reference->RemoveInstance(component);
  component->m_session = nullptr;
  m_components.erase(it);
  return S_OK;
}

void QorPLMSession::Clear() {
  Building building;
  std::vector<QorBaseUnknown_var> components;
  components.swap(m_components);
  for (const QorBaseUnknown_var& c : components)
    if (QorPLMComponent* component = QorPLMComponent::Of(c)) component->m_session = nullptr;
  // Last made, first freed: a component may still hold others through its extensions.
  while (!components.empty()) components.pop_back();
  m_ranks.clear();
}

int QorPLMSession::Count() const {
  CheckReading();
  return static_cast<int>(m_components.size());
}

const std::vector<QorBaseUnknown_var>& QorPLMSession::Components() const {
  CheckReading();
  return m_components;
}

QorBaseUnknown_var QorPLMSession::Find(const std::string& iIdentifier) const {
  CheckReading();
  for (const QorBaseUnknown_var& c : m_components)
    if (QorPLMComponent* component = QorPLMComponent::Of(c))
      if (component->Identifier() == iIdentifier) return c;
  return QorBaseUnknown_var();
}

int QorPLMSession::CountOf(const char* iLateType) const {
  CheckReading();
  int count = 0;
  for (const QorBaseUnknown_var& c : m_components)
    if (QorPLMComponent* component = QorPLMComponent::Of(c))
      if (iLateType && component->LateType() == iLateType) ++count;
  return count;
}
