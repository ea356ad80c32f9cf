// The 2D clipping of a view's root feature, as the 2D-layout library answers it on the core view
// features ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature") and on
// view roots ("VynViewRoot"): it keeps the observers of clipping changes; the settings operations
// (1 to 23) keep nothing and succeed, each recorded with its arguments as a "wxn" event
// ("SetClippingMode(<label>, 1)"; pointers as printf's %p, numbers as %g); clipping is available,
// capping is not.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorWxnFeatureClipping {
 public:
  /// The components registered as observers of an object's clipping, in registration order; those
  /// that are gone are left out. Empty when the object has no clipping.
  static QorListValQorBaseUnknown_var ObserversOf(QorBaseUnknown* iObject);

  /// Failure flags (each reset by ResetAll): while set, AddClippingObserver, respectively
  /// RemoveClippingObserver, answer E_FAIL and change nothing.
  static void SetFailAddClippingObserver(bool iFail);
  static void SetFailRemoveClippingObserver(bool iFail);
  static void ResetAll();
};
