// The update-status atoms a representation's gatherer keeps: implementation objects, each at most
// once, in the order they were added. Shared by the gatherers of 3D shapes and of view streams.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMHandle.h"

class ExportedByVynModeler QorVynStatusAtoms {
 public:
  /// Appends the atom's implementation object unless it is there already.
  void Add(QorBaseUnknown* iAtomImpl);
  /// S_OK when the object was there (it is gone now), S_FALSE when not.
  HRESULT Remove(QorBaseUnknown* iAtomImpl);
  bool IsEmpty() const { return m_atoms.Size() == 0; }
  /// A copy of the atoms, so that a caller may walk them while atoms come and go.
  QorListValQorBaseUnknown_var List() const { return m_atoms; }
  /// Whether the representation needs an update (a gatherer's status). Without atoms: whether its
  /// master data reads "MustBeRebuilt" (false when it has none or it cannot be read). With atoms: the
  /// first atom that answers true, asked in order, else the last answer.
  bool NeedsUpdate(QorBaseUnknown* iRepresentation, unsigned char iFlag) const;

 private:
  int Position(QorBaseUnknown* iAtomImpl) const;
  QorListValQorBaseUnknown_var m_atoms;  // counted: the gatherer keeps its atoms for its component's life
};
