// The knowledge engine's access to the type of an object as the knowledge language sees it.
#pragma once

#include "QorIInstance.h"

class QOR_OM_EXPORT QorHvlObjectTypeAccessProtectedServices {
 public:
  QorHvlObjectTypeAccessProtectedServices() = delete;

  /// The primary knowledge type of a knowledge instance (the type it was made with); null for a
  /// null instance or an instance without a type.
  static QorIType_var GetPrimaryType(QorIInstance* iInstance);
};
