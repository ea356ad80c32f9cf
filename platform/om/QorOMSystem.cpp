// Environment, log sinks and assertion reports of the runtime.
#include "QorOMSystem.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
// One lock guards every field, so each service holds it for its whole body. In stage and echo, -1
// makes the first reader ask the environment; a setter that ran earlier has already stored a value
// and so wins over the environment.
struct LogState {
  std::mutex lock;
  std::vector<std::string> errors, abends, assertions;
  int stage = -1;  // -1: not yet read from the environment
  int echo = -1;
};
LogState& State() {
  static auto* state = new LogState;  // lives to the end of the process
  return *state;
}
// Callers hold s.lock, because this may write s.echo. Being set is what counts: QOR_OM_ECHO_LOG=0
// still turns the echo on.
bool Echo(LogState& s) {
  if (s.echo < 0) s.echo = std::getenv("QOR_OM_ECHO_LOG") ? 1 : 0;
  return s.echo == 1;
}
}  // namespace

const char* QorGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

void QorSysLogError(const char* line) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  s.errors.emplace_back(line ? line : "");
  if (Echo(s)) std::fprintf(stderr, "%s", line ? line : "");
}

void QorSysLogAbend(const char* line) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  s.abends.emplace_back(line ? line : "");
  if (Echo(s)) std::fprintf(stderr, "ABEND %s", line ? line : "");
}

int QorDevelopmentStage(int) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  if (s.stage < 0) {
    const char* value = std::getenv("QOR_OM_DEVELOPMENT_STAGE");
    // atoi turns text that is no number into 0. A negative value leaves stage below 0, so the next
    // call reads the environment again.
    s.stage = value ? std::atoi(value) : 0;
  }
  return s.stage;
}

void __OmyAssertionFailed(const char* file, int line) {
  LogState& s = State();
  std::lock_guard guard(s.lock);
  s.assertions.push_back(std::string(file ? file : "?") + ":" + std::to_string(line));
  if (Echo(s)) std::fprintf(stderr, "assertion failed %s:%d\n", file ? file : "?", line);
}

namespace QorOMLog {
std::vector<std::string> Errors() {
  std::lock_guard guard(State().lock);
  // The copy is made before the guard goes, so callers walk a list that later log lines cannot
  // change.
  return State().errors;
}
std::vector<std::string> Abends() {
  std::lock_guard guard(State().lock);
  return State().abends;
}
std::vector<std::string> Assertions() {
  std::lock_guard guard(State().lock);
  return State().assertions;
}
// Empties the three lists; stage and echo keep their settings.
void Clear() {
  std::lock_guard guard(State().lock);
  State().errors.clear();
  State().abends.clear();
  State().assertions.clear();
}
void SetDevelopmentStage(int stage) {
  std::lock_guard guard(State().lock);
  State().stage = stage;
}
void SetEcho(bool echo) {
  std::lock_guard guard(State().lock);
  State().echo = echo ? 1 : 0;
}
}  // namespace QorOMLog
