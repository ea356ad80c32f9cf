// The platform's removal of a feature once the removal hook of its type has run.
//
// A library extension that answers LifeCycleObject on a feature type is that type's removal hook:
// it does its own work, then hands the feature on to this removal, as the platform does for every
// feature (features without a hook of their own are removed by the modeler's LifeCycleObject).
#pragma once

#include "QorOMTypes.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorOsmFeatureRemoval {
 public:
  /// Takes the feature out of its container (it is gone once nobody holds it); the flag is the
  /// platform's. S_OK; S_FALSE when it lies in no container; E_UNEXPECTED for an object that is no
  /// feature; E_FAIL, nothing removed, while QorOsmTestSwitches::Remove is set.
  static HRESULT RemoveFeature(QorBaseUnknown* iFeature, int iFlag);
};
