// Services of the drawing infrastructure on the attributes of features.
#pragma once

#include "QorISpecAttrAccess.h"

class QOR_OM_EXPORT QorZebAttrAccessToolbox {
 public:
  /// The key of the named attribute of the accessed feature; null when the access is null or the
  /// feature has no such attribute.
  static QorISpecAttrKey_var GetKey(const QorISpecAttrAccess_var& iAccess, const QorUnicodeString& iName);
};
