// The platform's factory of application keys.
#pragma once

#include "QorIZebAppKey.h"

class QOR_OM_EXPORT QorZebAppKeyFactory {
 public:
  /// A key of an application's own, of the type and with the description (whose type is set to the
  /// key's); null for a null type or under the failure switch QorZebAppKeysTestSwitches::CreateKey.
  static QorIZebAppSpecialKey_var CreateAppSpecialKey(QorIType* iType, const QorAttributeInfos& iInfos);
  /// A PLM key (the same rules).
  static QorIZebAppKey_var CreateAppPLMKey(QorIType* iType, const QorAttributeInfos& iInfos);
};
