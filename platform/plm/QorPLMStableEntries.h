// A list in insertion order whose elements never move once stored.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Holds the entries of a component's long lists (children, container entries). A growing vector
/// copies every entry each time it grows, and an entry holding a weak reference then touches the
/// record of every listed object: for a sheet of many views, memory the caller never reads
/// otherwise. Here the first entries live in one small vector; past that, entries go to chunks of
/// fixed capacity that are never reallocated. Removal shifts entries within their chunk only.
template <class Entry>
class QorPLMStableEntries {
 public:
  void push_back(const Entry& iEntry) {
    if (!m_more) {
      if (m_first.size() < kFirst) {
        m_first.push_back(iEntry);  // relocates only while small
        return;
      }
      m_more = std::make_unique<std::vector<std::vector<Entry>>>();
    }
    if (m_more->empty() || m_more->back().size() == m_more->back().capacity()) {
      m_more->emplace_back();  // moving the other chunks moves their buffers, not their entries
      m_more->back().reserve(kChunk);
    }
    m_more->back().push_back(iEntry);
  }

  std::size_t size() const {
    std::size_t count = m_first.size();
    if (m_more)
      for (const std::vector<Entry>& chunk : *m_more) count += chunk.size();
    return count;
  }

  /// Calls iFunction(const Entry&) on every entry in insertion order.
  template <class Function>
  void ForEach(Function&& iFunction) const {
    for (const Entry& e : m_first) iFunction(e);
    if (m_more)
      for (const std::vector<Entry>& chunk : *m_more)
        for (const Entry& e : chunk) iFunction(e);
  }

  /// Removes the entries for which iPredicate(const Entry&) holds, keeping the others' order;
  /// answers how many were removed.
  template <class Predicate>
  int EraseIf(Predicate&& iPredicate) {
    std::size_t removed = std::erase_if(m_first, iPredicate);
    if (m_more)
      for (std::vector<Entry>& chunk : *m_more) removed += std::erase_if(chunk, iPredicate);
    return static_cast<int>(removed);
  }

 private:
  static constexpr std::size_t kFirst = 16;
  static constexpr std::size_t kChunk = 64;

  std::vector<Entry> m_first;
  std::unique_ptr<std::vector<std::vector<Entry>>> m_more;  // null until the list outgrows m_first
};
