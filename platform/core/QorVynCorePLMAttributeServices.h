// PLM text attributes of the core's components ("V_ViewType" and the like).
#pragma once

#include "QorOMTypes.h"
#include "QorUnicodeString.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorVynCorePLMAttributeServices {
 public:
  /// The attribute's text. E_INVALIDARG for a null component, E_FAIL for an object that is no PLM
  /// component or an attribute never written (the value is then untouched); failure switch
  /// QorCoreTestSwitches::GetStringAttribute.
  static HRESULT GetString(QorBaseUnknown* iComponent, const QorUnicodeString& iAttribute, QorUnicodeString& oValue);
  /// Writes the attribute. E_INVALIDARG / E_FAIL as above; failure switch
  /// QorCoreTestSwitches::SetStringAttribute (nothing written).
  static HRESULT SetString(QorBaseUnknown* iComponent, const QorUnicodeString& iAttribute,
                           const QorUnicodeString& iValue);
};
