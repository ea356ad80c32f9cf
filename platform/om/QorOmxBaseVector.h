// A vector of components, each kept by its implementation object, in insertion order.
//
// Entries are held weakly: the vector never keeps a component alive (a registry of contexts kept
// by a feature of a view must not keep the view, which keeps the feature). An entry whose
// component is gone reads null and is skipped by Locate.
#pragma once

#include "QorOMHandle.h"

#include <vector>

class QOR_OM_EXPORT QorOmxBaseVector {
 public:
  QorOmxBaseVector() = default;

  /// Number of entries (gone ones included until Prune).
  int Size() const { return static_cast<int>(m_entries.size()); }
  /// Entry 0..Size()-1 as a handle; null outside or when its component is gone.
  QorBaseUnknown_var Get(int iIndex) const;
  /// Appends the implementation object of a component; a null pointer is not added.
  void Append(QorBaseUnknown* iObject);
  /// 0-based position of the component (compared by implementation object), -1 when absent.
  int Locate(QorBaseUnknown* iObject) const;
  /// Removes the entry of the component; false when absent.
  bool Remove(QorBaseUnknown* iObject);
  /// Forgets entries whose component is gone.
  void Prune();
  void RemoveAll() { m_entries.clear(); }

 private:
  std::vector<QorBaseUnknown_WR> m_entries;
};
