// The ordered event record of the platform stand-ins.
#include "QorOMRecorder.h"

#include <cstddef>
#include <mutex>
#include <set>
#include <string_view>

namespace {
// An event as kept: its kind is one of the few kinds, kept once; its text sits in the record's one
// buffer of texts, so that an event costs no allocation of its own.
struct KeptEvent {
  const std::string* kind;
  std::size_t offset;
  std::size_t size;
};
struct RecorderState {
  std::mutex lock;
  std::set<std::string, std::less<>> kinds;  // nodes never move: events point at them
  std::vector<KeptEvent> events;
  std::string texts;  // the events' texts, one after the other
  std::string Text(const KeptEvent& e) const { return texts.substr(e.offset, e.size); }
};
RecorderState& State() {
  static auto* state = new RecorderState;  // lives to the end of the process
  return *state;
}
}  // namespace

void QorOMRecorder::Record(const char* kind, const std::string& text) {
  RecorderState& s = State();
  std::lock_guard guard(s.lock);
  const std::string_view name = kind ? kind : "";
  auto known = s.kinds.find(name);
  if (known == s.kinds.end()) known = s.kinds.emplace(name).first;
  s.events.push_back({&*known, s.texts.size(), text.size()});
  s.texts += text;
}

std::vector<QorOMEvent> QorOMRecorder::Events() {
  RecorderState& s = State();
  std::lock_guard guard(s.lock);
  std::vector<QorOMEvent> events;
  events.reserve(s.events.size());
  for (const KeptEvent& e : s.events) events.push_back({*e.kind, s.Text(e)});
  return events;
}

std::vector<std::string> QorOMRecorder::Texts(const char* kind) {
  RecorderState& s = State();
  std::lock_guard guard(s.lock);
  std::vector<std::string> texts;
  if (!kind) return texts;
  for (const KeptEvent& e : s.events)
    if (*e.kind == kind) texts.push_back(s.Text(e));
  return texts;
}

void QorOMRecorder::Clear() {
  RecorderState& s = State();
  std::lock_guard guard(s.lock);
  s.events.clear();
  s.texts.clear();
}
