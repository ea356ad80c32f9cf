#include "QorOsmFeatureRemoval.h"

#include "QorFeatObject.h"
#include "QorOsmSUHandler.h"

HRESULT QorOsmFeatureRemoval::RemoveFeature(QorBaseUnknown* iFeature, int) {
  if (QorOsmTestSwitches::Remove.ShouldFail()) return E_FAIL;
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  if (!feature || feature->IsContainer()) return E_UNEXPECTED;
  QorFeatObject* container = QorFeatObject::Of(feature->GetContainer());
  if (!container) return S_FALSE;
  return container->RemoveMember(feature);
}
