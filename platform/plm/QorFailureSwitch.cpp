/*
 * Decides call by call whether an operation must fail, from a mode and a countdown that a test
 * sets. Switches enter a process-wide registry when constructed and leave it when destroyed, which
 * lets one call reset them all. The registry's lock guards its list, while each switch keeps its
 * state in atomics.
 */
#include "QorFailureSwitch.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct SwitchRegistry {
  std::mutex lock;
  std::vector<QorFailureSwitch*> switches;
  // Built on first use, so a switch constructed during static initialization finds it ready in
  // whatever order the source files are initialized.
  static SwitchRegistry& Get() {
    static auto* registry = new SwitchRegistry;  // lives to the end of the process
    return *registry;
  }
};
}  // namespace

QorFailureSwitch::QorFailureSwitch(const char* iName) : m_name(iName ? iName : "") {
  SwitchRegistry& r = SwitchRegistry::Get();
  std::lock_guard guard(r.lock);
  r.switches.push_back(this);
}

QorFailureSwitch::~QorFailureSwitch() {
  SwitchRegistry& r = SwitchRegistry::Get();
  std::lock_guard guard(r.lock);
  r.switches.erase(std::remove(r.switches.begin(), r.switches.end(), this), r.switches.end());
}

void QorFailureSwitch::FailAlways() { m_mode = Always; }
void QorFailureSwitch::FailNext(int iCount) {
  m_count = iCount > 0 ? iCount : 0;
  m_mode = Next;
}
void QorFailureSwitch::FailAfter(int iSuccesses) {
  m_count = iSuccesses > 0 ? iSuccesses : 0;
  m_mode = After;
}
void QorFailureSwitch::Reset() {
  m_mode = Off;
  m_count = 0;
  m_calls = 0;
}
bool QorFailureSwitch::IsSet() const { return m_mode.load() != Off; }

bool QorFailureSwitch::ShouldFail() {
  ++m_calls;
  switch (m_mode.load()) {
    case Always:
      return true;
    case Next:
      if (m_count.load() > 0) {
        --m_count;
        return true;
      }
      return false;
    // After FailAfter(2) the count goes 2, 1, 0 over two successes; the third call and later ones
    // fail.
    case After:
      if (m_count.load() > 0) {
        --m_count;
        return false;
      }
      return true;
    default:
      return false;
  }
}

void QorFailureSwitch::ResetEverySwitch() {
  SwitchRegistry& r = SwitchRegistry::Get();
  std::lock_guard guard(r.lock);
  for (QorFailureSwitch* s : r.switches) s->Reset();
}
