#include "QorZebFilterToolbox.h"

namespace {
HRESULT Add(QorVisAnnotation* iFilter, QorPathElement* iPath, bool iUncut) {
  if (!iFilter || !iPath || iPath->GetSize() == 0) return E_INVALIDARG;
  iFilter->AddPath(*iPath, iUncut);
  return S_OK;
}
}  // namespace

HRESULT QorZebFilterToolbox::AddPathToVisFilter(QorVisAnnotation* iFilter, QorPathElement* iPath, int, int, int, int,
                                                int, int, int, int, int, int, int) {
  return Add(iFilter, iPath, false);
}

HRESULT QorZebFilterToolbox::AddPathToVisFilterWithUncut(QorVisAnnotation* iFilter, QorPathElement* iPath, int, int,
                                                         int, int, int, int, int, int, int, int, int) {
  return Add(iFilter, iPath, true);
}
