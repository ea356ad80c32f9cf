// Whether two interface pointers name one component, and whether a list holds one.
#pragma once

#include "QorBaseUnknown.h"
#include "QorListVal.h"

/// True when both objects are given and are interfaces of the same component.
inline bool VynSameComponent(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

/// True when an element of the list is an interface of iObject's component (never for no object).
inline bool VynListHolds(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  if (!iObject) return false;
  for (const QorBaseUnknown_var& element : iList)
    if (VynSameComponent(element, iObject)) return true;
  return false;
}
