// The ordered event record of the platform stand-ins.
#include "QorOMRecorder.h"

#include <mutex>

namespace {
struct RecorderState {
  std::mutex lock;
  std::vector<QorOMEvent> events;
};
RecorderState& State() {
  static auto* state = new RecorderState;  // lives to the end of the process
  return *state;
}
}  // namespace

void QorOMRecorder::Record(const char* kind, const std::string& text) {
  std::lock_guard guard(State().lock);
  State().events.push_back({kind ? kind : "", text});
}

std::vector<QorOMEvent> QorOMRecorder::Events() {
  std::lock_guard guard(State().lock);
  return State().events;
}

std::vector<std::string> QorOMRecorder::Texts(const char* kind) {
  std::lock_guard guard(State().lock);
  std::vector<std::string> texts;
  for (const QorOMEvent& e : State().events)
    if (kind && e.kind == kind) texts.push_back(e.text);
  return texts;
}

void QorOMRecorder::Clear() {
  std::lock_guard guard(State().lock);
  State().events.clear();
}
