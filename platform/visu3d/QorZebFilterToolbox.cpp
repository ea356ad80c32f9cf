#include "QorZebFilterToolbox.h"

#include <utility>
#include <vector>

namespace {
HRESULT Add(QorVisAnnotation* iFilter, QorPathElement* iPath, bool iUncut, std::vector<int> iProperties = {}) {
  if (!iFilter || !iPath || iPath->GetSize() == 0) return E_INVALIDARG;
  iFilter->AddPath(*iPath, iUncut, std::move(iProperties));
  return S_OK;
}
}  // namespace

HRESULT QorZebFilterToolbox::AddPathToVisFilter(QorVisAnnotation* iFilter, QorPathElement* iPath, int, int, int, int,
                                                int, int, int, int, int, int, int) {
  return Add(iFilter, iPath, false);
}

HRESULT QorZebFilterToolbox::AddPathToVisFilterWithUncut(QorVisAnnotation* iFilter, QorPathElement* iPath, int iFlag0,
                                                         int iFlag1, int iFlag2, int iFlag3, int iUncut, int iOption,
                                                         int iTriple1, int iTriple2, int iTriple3, int iTripleSet,
                                                         int iValue, int iValueSet) {
  return Add(iFilter, iPath, iUncut != 0,
             {iFlag0, iFlag1, iFlag2, iFlag3, iOption, iTriple1, iTriple2, iTriple3, iTripleSet, iValue, iValueSet});
}
