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
  /// Removes representation 1..GetSize() (its reference is released); nothing outside.
  void RemoveRep(int iIndex);
  /// Puts the reading position on the top representation.
  void InitToTopRep() { m_position = m_reps.empty() ? 0 : 1; }
  /// The 1-based reading position (0 when none).
  int GetPosition() const { return m_position; }

 private:
  std::vector<QorRep*> m_reps;
  int m_position = 0;
};

/// The representations a pick went through, top first.
class QOR_OM_EXPORT QorPickPath : public QorRepPath {
 public:
  QorPickPath() = default;
};
