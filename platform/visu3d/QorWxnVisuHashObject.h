// The 2D-layout filter's hash store: filterable objects with their paths, by link key; and the link
// and path conversions of the filter toolbox.
#pragma once

#include "QorIWxnVisuFilterAccess.h"
#include "QorListVal.h"
#include "QorPathElement.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QOR_OM_EXPORT QorWxnVisuHashObject {
 public:
  /// A store sized for iSize keys, for the strategy's links.
  QorWxnVisuHashObject(int iSize, QorBaseUnknown* iStrategy);
  virtual ~QorWxnVisuHashObject();
  /// Keeps the path (a copy) and the filterable object (held) under the key.
  HRESULT PutInStoreObject(std::uintptr_t iKey, const QorPathElement* iPath, QorBaseUnknown* iFilterable);
  /// Appends the objects stored under the key, in the order stored; S_FALSE when none.
  HRESULT GetFilterableList(std::uintptr_t iKey, QorListValQorBaseUnknown_var& oFilterables) const;
  int GetSize() const { return m_size; }

  /// Stores alive in the process (tests).
  static long LiveStores();

 private:
  struct Entry {
    QorPathElement path;
    QorBaseUnknown_var filterable;
  };
  int m_size;
  QorBaseUnknown_WR m_strategy;
  std::map<std::uintptr_t, std::vector<Entry>> m_entries;
};

/// The link and path conversions of the 2D-layout filter toolbox. Links are components of their own
/// that answer QorIWxnVisuFilterable and QorIWxnFilterKey (the key of the components of the path, so
/// that two links of one path share it); paths are new objects the caller deletes.
class QOR_OM_EXPORT QorWxnFilterLinks {
 public:
  /// A new path with the elements of the link; null for a null link.
  static QorPathElement* CreatePathFromASMLink(QorBaseUnknown* iStrategy, QorBaseUnknown* iLink);
  /// A new link over the path (a reference for the caller); null for an empty path.
  static QorBaseUnknown_var CreateASMLinkFromPath(QorBaseUnknown* iStrategy, const QorPathElement* iPath);
  /// The path of components of a path of references and instances (a copy here); null for null.
  static QorPathElement* CreatePathFromPathOfRefInst(QorBaseUnknown* iStrategy, const QorPathElement* iPath);
};
