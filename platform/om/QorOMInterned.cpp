#include "QorOMInterned.h"

#include <mutex>
#include <set>

namespace {
struct InternedTexts {
  std::mutex lock;
  std::set<std::string, std::less<>> texts;  // nodes never move: callers keep references to them
  std::set<QorUnicodeString> names;          // the same for Unicode names
};
InternedTexts& Texts() {
  static auto* texts = new InternedTexts;  // lives to the end of the process
  return *texts;
}
}  // namespace

const std::string& QorOMInterned::Text(std::string_view text) {
  if (text.empty()) return Empty();
  InternedTexts& t = Texts();
  std::lock_guard guard(t.lock);
  auto known = t.texts.find(text);
  if (known == t.texts.end()) known = t.texts.emplace(text).first;
  return *known;
}

const std::string& QorOMInterned::Empty() {
  static const std::string empty;
  return empty;
}

const QorUnicodeString& QorOMInterned::Unicode(const QorUnicodeString& iName) {
  InternedTexts& t = Texts();
  std::lock_guard guard(t.lock);
  return *t.names.insert(iName).first;
}
