// Protected services of the modeler on features and feature containers.
#pragma once

#include "QorIContainer.h"
#include "QorListVal.h"
#include "QorOMTypes.h"

class QOR_OM_EXPORT QorZebModelerProtectedServices {
 public:
  /// The feature container that holds the feature (any interface pointer of it); null for null, an
  /// object that is no feature, a feature in no container, or while
  /// QorZebProtectedTestSwitches::RetrieveFeatContainer is set.
  static QorIContainer_var RetrieveFeatContainer(QorBaseUnknown* iFeature);
  /// Deletes the feature as QorZebProtectedServices::DeleteSpec does (same results); its own switch is
  /// QorZebProtectedTestSwitches::DeleteFeature.
  static HRESULT DeleteFeature(QorBaseUnknown* iFeature);
  /// Appends to the list, in container order, the features of the container that are of the type
  /// (their late type or a kind of it) or answer the interface of that name. S_OK; E_INVALIDARG for a
  /// null or empty name or an object that is no container; E_FAIL while
  /// QorZebProtectedTestSwitches::ListFeatContComponents is set (nothing appended).
  static HRESULT ListFeatContComponents(QorBaseUnknown* iContainer, const char* iInterfaceName,
                                        QorListValQorBaseUnknown_var& oList);
};
