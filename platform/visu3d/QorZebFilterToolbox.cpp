/*
 * Both entry points pack their integers into one property list and hand it to Add, which checks
 * the arguments and appends the path to the filter.
 */
#include "QorZebFilterToolbox.h"

#include <utility>
#include <vector>

namespace {
HRESULT Add(QorVisAnnotation* iFilter, QorPathElement* iPath, bool iUncut, std::vector<int> iProperties = {}) {
  // The null tests come first because GetSize dereferences the path; a rejected call leaves the
  // filter untouched.
  if (!iFilter || !iPath || iPath->GetSize() == 0) return E_INVALIDARG;
  iFilter->AddPath(*iPath, iUncut, std::move(iProperties));
  return S_OK;
}
}  // namespace

HRESULT QorZebFilterToolbox::AddPathToVisFilter(QorVisAnnotation* iFilter, QorPathElement* iPath, int iOption1,
                                                int iOption2, int iOption3, int iOption4, int iOption5, int iIndex1,
                                                int iIndex2, int iIndex3, int iIndex4, int iIndex5, int iIndex6) {
  // Order matters: options take positions 0 to 4, indexes 5 to 10.
  return Add(iFilter, iPath, false,
             {iOption1, iOption2, iOption3, iOption4, iOption5, iIndex1, iIndex2, iIndex3, iIndex4, iIndex5, iIndex6});
}

HRESULT QorZebFilterToolbox::AddPathToVisFilterWithUncut(QorVisAnnotation* iFilter, QorPathElement* iPath, int iFlag0,
                                                         int iFlag1, int iFlag2, int iFlag3, int iUncut, int iOption,
                                                         int iTriple1, int iTriple2, int iTriple3, int iTripleSet,
                                                         int iValue, int iValueSet) {
  // iUncut travels as the bool, not in the list, so iOption sits at position 4 and iValueSet at
  // 10.
  return Add(iFilter, iPath, iUncut != 0,
             {iFlag0, iFlag1, iFlag2, iFlag3, iOption, iTriple1, iTriple2, iTriple3, iTripleSet, iValue, iValueSet});
}
