// Properties of features as the drawing infrastructure reads them.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorZebFeatPropertiesServices {
 public:
  /// The feature's UUID as text ("xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx"): given once per feature,
  /// then always the same. E_INVALIDARG for null, E_FAIL for an object that is no feature or while
  /// QorZebBvkTestSwitches::GetFeatureUUID is set (the text is then left as it was).
  static HRESULT GetFeatureUUID(QorBaseUnknown* iFeature, QorUnicodeString& oUUID);
};
