// A bag of roots that keeps loaded PLM objects alive while it lives.
#pragma once

#include "QorListVal.h"

/// Holds a counted handle on every root inserted (once each); emptied by RemoveAll or its
/// destruction.
class QOR_OM_EXPORT QorOmbLifeCycleRootsBag {
 public:
  QorOmbLifeCycleRootsBag() = default;
  ~QorOmbLifeCycleRootsBag() = default;
  QorOmbLifeCycleRootsBag(const QorOmbLifeCycleRootsBag&) = delete;
  QorOmbLifeCycleRootsBag& operator=(const QorOmbLifeCycleRootsBag&) = delete;

  /// Inserts the component of the object (a second insertion of one component is ignored).
  HRESULT InsertRoot(QorBaseUnknown* iObject);
  void RemoveAll() { m_roots.RemoveAll(); }
  int Size() const { return m_roots.Size(); }
  /// The roots, in the order they were inserted (a component once each).
  const QorListValQorBaseUnknown_var& Roots() const { return m_roots; }
  bool Contains(QorBaseUnknown* iObject) const;

 private:
  QorListValQorBaseUnknown_var m_roots;
};
