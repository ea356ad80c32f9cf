/*
 * Keeps a list of distinct objects and folds the answers of its atoms into one update status.
 * Objects are compared by pointer, so callers must hand in the implementation object for
 * duplicates to be recognised.
 */
#include "layout/QorVynStatusAtoms.h"

#include "QorIOmbMasterSDUpdateStatus.h"
#include "QorIZebUpdateStatusAtom.h"

void QorVynStatusAtoms::Add(QorBaseUnknown* iAtomImpl) {
  if (iAtomImpl && !Position(iAtomImpl)) m_atoms.Append(QorBaseUnknown_var(iAtomImpl));
}

HRESULT QorVynStatusAtoms::Remove(QorBaseUnknown* iAtomImpl) {
  int position = Position(iAtomImpl);
  if (!position) return S_FALSE;
  m_atoms.RemovePosition(position);
  return S_OK;
}

// Positions count from 1, which leaves 0 free to mean absent.
int QorVynStatusAtoms::Position(QorBaseUnknown* iAtomImpl) const {
  for (int i = 1; i <= m_atoms.Size(); ++i)
    if (m_atoms[i].Get() == iAtomImpl) return i;
  return 0;
}

bool QorVynStatusAtoms::NeedsUpdate(QorBaseUnknown* iRepresentation, unsigned char iFlag) const {
  bool needed = false;
  if (QorIOmbMasterSDUpdateStatus_var masterData{iRepresentation}) needed = masterData->GetUpdateStatusValue() == 0;
  if (IsEmpty()) return needed;
  for (const QorBaseUnknown_var& element : List()) {
    QorIZebUpdateStatusAtom_var atom(element);
    // A skipped element leaves the answer untouched, so if no element is an atom, the master
    // data's answer stands.
    if (!atom) continue;
    needed = atom->NeedsUpdate(iFlag);
    if (needed) break;
  }
  return needed;
}
