// Small edits of representation bags and lists of components that the annotation set's 3D display
// makes both when it builds and when it follows a modification.
#pragma once

#include "Qor3DRep.h"
#include "QorBaseUnknown.h"
#include "QorListVal.h"

namespace QorVynBagEdits {

inline const QorBaseUnknown* ImplOf(QorBaseUnknown* iObject) { return iObject ? iObject->GetImpl() : nullptr; }

/// Whether the list holds the object's component.
inline bool Lists(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (ImplOf(iList[i].Get()) == ImplOf(iObject)) return true;
  return false;
}

/// Creates a bag of a kind, adds it to a parent (the parent's reference keeps it) and answers it.
template <class T>
T* NewChildBag(Qor3DBagRep* iParent) {
  T* bag = T::CreateRep();
  if (!bag) return nullptr;
  iParent->AddChild(bag);
  bag->Release();
  return bag;
}

/// Moves a representation from one bag to another (both may be null, the rep too).
inline void Move(QorRep* iRep, Qor3DBagRep* iFrom, Qor3DBagRep* iTo) {
  if (!iRep) return;
  if (iTo) iTo->AddChild(iRep);
  if (iFrom) iFrom->RemoveChild(iRep);
}

}  // namespace QorVynBagEdits
