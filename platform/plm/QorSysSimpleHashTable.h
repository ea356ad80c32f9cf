// The system library's simple table of pointers: each element once, as its hash and comparison
// functions tell, reached by position.
#pragma once

#include "QorOMTypes.h"

#include <vector>

/// Hash of an element (the system's pointer hash: the address itself).
using QorSysHashFunction = unsigned int (*)(void* iElement);
/// Comparison of two elements: 0 when they are the same element.
using QorSysCompareFunction = int (*)(void* iFirst, void* iSecond);

QOR_OM_EXPORT unsigned int QorSimpleHashIt(void* iElement);
QOR_OM_EXPORT int QorSimpleHashCompare(void* iFirst, void* iSecond);

/// The table holds plain pointers: it neither counts nor frees its elements. Positions run from 0 to
/// Size() - 1 in the order the elements were inserted; removing an element moves the later ones down.
class QOR_OM_EXPORT QorSysSimpleHashTable {
 public:
  QorSysSimpleHashTable(int iInitialSize, QorSysHashFunction iHash, QorSysCompareFunction iCompare);
  ~QorSysSimpleHashTable();
  QorSysSimpleHashTable(const QorSysSimpleHashTable&) = delete;
  QorSysSimpleHashTable& operator=(const QorSysSimpleHashTable&) = delete;

  /// Inserts the element unless an equal one is held; answers the element held (the given one when it
  /// was inserted), or null for a null element.
  void* Insert(void* iElement);
  /// The element equal to the given one, or null.
  void* Locate(void* iElement) const;
  /// Removes the element equal to the given one; answers it, or null when none.
  void* Remove(void* iElement);
  /// The element at a position (0 to Size() - 1), or null outside.
  void* Get(int iPosition) const;
  int Size() const { return static_cast<int>(m_elements.size()); }
  void RemoveAll() { m_elements.clear(); }

 private:
  int Find(void* iElement) const;
  QorSysHashFunction m_hash;
  QorSysCompareFunction m_compare;
  std::vector<void*> m_elements;
};
