/*
 * Keeps a duplicate-free list of pointers in a plain vector that is scanned from the front; there
 * are no buckets, and the hash only filters candidates before the comparison runs. Insert, Locate
 * and Remove turn null away first, then share Find, which gives a position or -1. The two
 * functions passed in must agree: elements that compare equal need equal hashes, or Find takes
 * them for different ones.
 */
#include "QorSysSimpleHashTable.h"

#include <cstdint>

unsigned int QorSimpleHashIt(void* iElement) {
  const auto address = reinterpret_cast<std::uintptr_t>(iElement);
  // Folds the upper half of a 64-bit address into the lower one: 0x100000002 gives 2 ^ 1 = 3.
  return static_cast<unsigned int>(address ^ (address >> 32));
}

int QorSimpleHashCompare(void* iFirst, void* iSecond) { return iFirst == iSecond ? 0 : 1; }

QorSysSimpleHashTable::QorSysSimpleHashTable(int iInitialSize, QorSysHashFunction iHash, QorSysCompareFunction iCompare)
    : m_hash(iHash ? iHash : &QorSimpleHashIt), m_compare(iCompare ? iCompare : &QorSimpleHashCompare) {
  if (iInitialSize > 0) m_elements.reserve(static_cast<std::size_t>(iInitialSize));
}

QorSysSimpleHashTable::~QorSysSimpleHashTable() = default;

int QorSysSimpleHashTable::Find(void* iElement) const {
  const unsigned int hash = m_hash(iElement);
  for (std::size_t i = 0; i < m_elements.size(); ++i)
    if (m_hash(m_elements[i]) == hash && m_compare(m_elements[i], iElement) == 0) return static_cast<int>(i);
  return -1;
}

void* QorSysSimpleHashTable::Insert(void* iElement) {
  if (!iElement) return nullptr;
  const int position = Find(iElement);
  if (position >= 0) return m_elements[static_cast<std::size_t>(position)];
  m_elements.push_back(iElement);
  return iElement;
}

void* QorSysSimpleHashTable::Locate(void* iElement) const {
  if (!iElement) return nullptr;
  const int position = Find(iElement);
  return position >= 0 ? m_elements[static_cast<std::size_t>(position)] : nullptr;
}

void* QorSysSimpleHashTable::Remove(void* iElement) {
  if (!iElement) return nullptr;
  const int position = Find(iElement);
  if (position < 0) return nullptr;
  // Read before the erase, because the stored pointer can differ from iElement when the comparison
  // goes by value.
  void* held = m_elements[static_cast<std::size_t>(position)];
  m_elements.erase(m_elements.begin() + position);
  return held;
}

void* QorSysSimpleHashTable::Get(int iPosition) const {
  if (iPosition < 0 || iPosition >= Size()) return nullptr;
  return m_elements[static_cast<std::size_t>(iPosition)];
}
