// Paths of representations: from the representation of a displayed object down to the one of a
// designated element (a rep path, built for picking and highlighting), and the representations a
// pick went through (a pick path). Both hold a reference on each representation.
#pragma once

#include "QorRep.h"

#include <vector>

class QOR_OM_EXPORT QorRepPath {
 public:
  QorRepPath() = default;
  QorRepPath(const QorRepPath& iOther);
  QorRepPath& operator=(const QorRepPath& iOther);
  virtual ~QorRepPath();

  /// Appends a representation below the last one (null is not added).
  void AddRep(QorRep* iRep);
  int GetSize() const { return static_cast<int>(m_reps.size()); }
  /// Representation 1..GetSize() (1 is the top); null outside. The pointer is lent.
  QorRep* GetRep(int iIndex) const;
  /// The last representation, or null.
  QorRep* GetLeaf() const { return m_reps.empty() ? nullptr : m_reps.back(); }
  void RemoveAll();

 private:
  std::vector<QorRep*> m_reps;
};

/// The representations a pick went through, top first.
class QOR_OM_EXPORT QorPickPath : public QorRepPath {
 public:
  QorPickPath() = default;
};
