// 1-based lists of the platform: of values (handles, numbers) and of raw pointers.
#pragma once

#include "QorOMHandle.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

/// Raised when a list is indexed outside 1..Size(); a programming error of the caller.
class QOR_OM_EXPORT QorListIndexError : public std::out_of_range {
 public:
  QorListIndexError(int iIndex, int iSize);
};

/// A list of values indexed from 1. `Locate` answers 0 when the value is absent.
template <class T>
class QorListVal {
 public:
  QorListVal() = default;
  explicit QorListVal(int iReserve) { m_items.reserve(iReserve > 0 ? iReserve : 0); }

  int Size() const { return static_cast<int>(m_items.size()); }
  void Append(const T& iValue) { m_items.push_back(iValue); }
  void Append(const QorListVal& iOther) { m_items.insert(m_items.end(), iOther.m_items.begin(), iOther.m_items.end()); }
  /// Inserts before position iIndex (1..Size()+1).
  void InsertAt(int iIndex, const T& iValue) {
    Check(iIndex, Size() + 1);
    m_items.insert(m_items.begin() + (iIndex - 1), iValue);
  }
  /// Index of the first element equal to the value, searching from iFrom; 0 when absent.
  int Locate(const T& iValue, int iFrom = 1) const {
    for (int i = std::max(iFrom, 1); i <= Size(); ++i)
      if (m_items[i - 1] == iValue) return i;
    return 0;
  }
  void RemovePosition(int iIndex) {
    Check(iIndex, Size());
    m_items.erase(m_items.begin() + (iIndex - 1));
  }
  /// Removes every element equal to the value; answers how many were removed.
  int RemoveValue(const T& iValue) {
    auto end = std::remove(m_items.begin(), m_items.end(), iValue);
    int removed = static_cast<int>(m_items.end() - end);
    m_items.erase(end, m_items.end());
    return removed;
  }
  void RemoveAll() { m_items.clear(); }
  void Swap(int iIndex1, int iIndex2) {
    Check(iIndex1, Size());
    Check(iIndex2, Size());
    std::swap(m_items[iIndex1 - 1], m_items[iIndex2 - 1]);
  }
  T& operator[](int iIndex) {
    Check(iIndex, Size());
    return m_items[iIndex - 1];
  }
  const T& operator[](int iIndex) const {
    Check(iIndex, Size());
    return m_items[iIndex - 1];
  }

  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  friend bool operator==(const QorListVal& a, const QorListVal& b) { return a.m_items == b.m_items; }

 private:
  static void Check(int iIndex, int iLast) {
    if (iIndex < 1 || iIndex > iLast) throw QorListIndexError(iIndex, iLast);
  }
  std::vector<T> m_items;
};

/// A list of raw pointers, indexed from 1; it owns nothing.
template <class T>
using QorListPtr = QorListVal<T*>;

using QorListValQorBaseUnknown_var = QorListVal<QorBaseUnknown_var>;
