#include "layout/QorVynStatusAtoms.h"

void QorVynStatusAtoms::Add(QorBaseUnknown* iAtomImpl) {
  if (iAtomImpl && !Position(iAtomImpl)) m_atoms.Append(QorBaseUnknown_var(iAtomImpl));
}

HRESULT QorVynStatusAtoms::Remove(QorBaseUnknown* iAtomImpl) {
  int position = Position(iAtomImpl);
  if (!position) return S_FALSE;
  m_atoms.RemovePosition(position);
  return S_OK;
}

int QorVynStatusAtoms::Position(QorBaseUnknown* iAtomImpl) const {
  for (int i = 1; i <= m_atoms.Size(); ++i)
    if (m_atoms[i].Get() == iAtomImpl) return i;
  return 0;
}
