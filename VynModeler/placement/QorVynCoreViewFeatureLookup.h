// The lookup of the core view feature that the clipping extensions of views, view instances and
// captures forward to.
#pragma once

#include "QorOMHandle.h"

/// The feature of the view: an instance's view (through its QorIVynViewInstance), else the object
/// itself as a view, asked for its core view feature. The implementation object of the feature is
/// kept in the caller's weak reference and answered from there while it lives.
class QorVynCoreViewFeatureLookup {
 public:
  /// The core view feature; null after a check ("NULL handler") when there is no view, the view has
  /// no core-view-feature access, or the access gives none. Nothing is kept then.
  static QorBaseUnknown_var Find(QorBaseUnknown* iObject, QorBaseUnknown_WR& ioCache);
};
