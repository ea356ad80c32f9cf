// The view feature in which the route and symbol factories of views make their objects.
#pragma once

#include "QorISpecObject.h"

class QorVynSymbolViewFeature {
 public:
  /// The component itself when it is an authored view; else the core view feature of the reference
  /// it is (or, for an instance, instantiates), which must be an authored view. Null after a failed
  /// check ("NULL handler") at the first missing link.
  static QorISpecObject_var Of(QorBaseUnknown* iComponent);
};
