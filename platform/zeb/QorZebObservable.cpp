#include "QorZebObservable.h"

#include <atomic>

namespace {
struct Switches {
  std::atomic<HRESULT> add{S_OK}, remove{S_OK}, notify{S_OK};
};
Switches& TheSwitches() {
  static Switches switches;
  return switches;
}
// The pending failure of a switch, cleared as it is taken.
HRESULT Take(std::atomic<HRESULT>& sw) { return sw.exchange(S_OK); }
bool SameComponent(const QorBaseUnknown_WR& held, QorBaseUnknown* object) {
  QorBaseUnknown_var alive = held.Get();
  return alive && alive->IsEqual(object);
}
}  // namespace

QorZebObservable::QorZebObservable(const char* name) : m_name(name) {}
QorZebObservable::~QorZebObservable() = default;

void QorZebObservable::Prune() {
  std::erase_if(m_observers, [](const QorBaseUnknown_WR& w) { return w.IsNull(); });
}

HRESULT QorZebObservable::AddObserver(QorBaseUnknown* observer) {
  if (HRESULT failure = Take(TheSwitches().add); failure != S_OK) return failure;
  if (!observer) return E_INVALIDARG;
  Prune();
  for (const QorBaseUnknown_WR& held : m_observers)
    if (SameComponent(held, observer)) return S_FALSE;
  m_observers.emplace_back(observer);
  return S_OK;
}

HRESULT QorZebObservable::RemoveObserver(QorBaseUnknown* observer) {
  if (HRESULT failure = Take(TheSwitches().remove); failure != S_OK) return failure;
  if (!observer) return E_INVALIDARG;
  Prune();
  for (auto it = m_observers.begin(); it != m_observers.end(); ++it)
    if (SameComponent(*it, observer)) {
      m_observers.erase(it);
      return S_OK;
    }
  return S_FALSE;
}

HRESULT QorZebObservable::Notify(QorZebInvokeOperation& operation, int) {
  if (HRESULT failure = Take(TheSwitches().notify); failure != S_OK) return failure;
  Prune();
  // A snapshot: a call may add or remove observers.
  std::vector<QorBaseUnknown_var> observers;
  for (const QorBaseUnknown_WR& held : m_observers)
    if (QorBaseUnknown_var alive = held.Get()) observers.push_back(alive);
  HRESULT result = S_OK;
  for (const QorBaseUnknown_var& observer : observers) {
    HRESULT hr = operation.Invoke(observer);
    if (FAILED(hr) && SUCCEEDED(result)) result = hr;
  }
  return result;
}

int QorZebObservable::Count() const {
  int n = 0;
  for (const QorBaseUnknown_WR& held : m_observers)
    if (!held.IsNull()) ++n;
  return n;
}

void QorZebObservable::FailNextAdd(HRESULT result) { TheSwitches().add = result; }
void QorZebObservable::FailNextRemove(HRESULT result) { TheSwitches().remove = result; }
void QorZebObservable::FailNextNotify(HRESULT result) { TheSwitches().notify = result; }
void QorZebObservable::ResetAll() {
  TheSwitches().add = S_OK;
  TheSwitches().remove = S_OK;
  TheSwitches().notify = S_OK;
}
