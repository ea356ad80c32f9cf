// A short list of pointers that keeps its first N in place.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// The viewpoints of a support, the supports and representations of a viewpoint, the children and
/// parents of a representation: mostly one or two each, and made anew at every print. Kept in place
/// up to N, such a list costs its owner no allocation; past N it moves to the heap, growing by half.
template <class T, std::uint32_t N>
class QorVisInlineList {
  static_assert(std::is_pointer_v<T>, "holds pointers only");
  static_assert(N > 0);

 public:
  QorVisInlineList() = default;
  QorVisInlineList(const QorVisInlineList& iOther) { Append(iOther.begin(), iOther.end()); }
  QorVisInlineList& operator=(const QorVisInlineList& iOther) {
    if (this != &iOther) {
      clear();
      Append(iOther.begin(), iOther.end());
    }
    return *this;
  }
  ~QorVisInlineList() {
    if (m_data != m_inline) delete[] m_data;
  }

  T* begin() { return m_data; }
  T* end() { return m_data + m_size; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_size; }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](std::size_t iIndex) { return m_data[iIndex]; }
  const T& operator[](std::size_t iIndex) const { return m_data[iIndex]; }

  void push_back(T iValue) {
    if (m_size == m_capacity) Grow();
    m_data[m_size++] = iValue;
  }
  /// Inserts before iPosition, which points into the list or at its end.
  void insert(const T* iPosition, T iValue) {
    const std::size_t at = static_cast<std::size_t>(iPosition - m_data);
    if (m_size == m_capacity) Grow();
    std::memmove(static_cast<void*>(m_data + at + 1), m_data + at, (m_size - at) * sizeof(T));
    m_data[at] = iValue;
    ++m_size;
  }
  void erase(const T* iPosition) { erase(iPosition, iPosition + 1); }
  /// Removes [iFirst, iLast), keeping the order of what follows.
  void erase(const T* iFirst, const T* iLast) {
    const std::size_t from = static_cast<std::size_t>(iFirst - m_data);
    const std::size_t to = static_cast<std::size_t>(iLast - m_data);
    std::memmove(static_cast<void*>(m_data + from), m_data + to, (m_size - to) * sizeof(T));
    m_size -= static_cast<std::uint32_t>(to - from);
  }
  /// Empties the list; storage taken from the heap stays for the next entries.
  void clear() { m_size = 0; }

 private:
  void Append(const T* iFirst, const T* iLast) {
    for (; iFirst != iLast; ++iFirst) push_back(*iFirst);
  }
  [[gnu::noinline]] void Grow() {
    const std::uint32_t capacity = m_capacity + std::max<std::uint32_t>(m_capacity / 2, 1);
    T* data = new T[capacity];
    std::memcpy(static_cast<void*>(data), m_data, m_size * sizeof(T));
    if (m_data != m_inline) delete[] m_data;
    m_data = data;
    m_capacity = capacity;
  }

  T* m_data = m_inline;
  std::uint32_t m_size = 0;
  std::uint32_t m_capacity = N;
  T m_inline[N];
};
