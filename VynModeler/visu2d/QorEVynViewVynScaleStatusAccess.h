// Where a view's scale is held, as a boolean: true when the view holds it, false when its view
// instance does. Read from the view's core view; a view that has not decided yet answers what its
// core view feature says.
#pragma once

#include "QorIVynScaleStatusAccess.h"

class QorEVynViewVynScaleStatusAccess : public QorIVynScaleStatusAccess {
  QOR_DECLARE_CLASS(QorEVynViewVynScaleStatusAccess)
 public:
  /// A decided view can only be moved to "held by the view"; false writes nothing. A write of the
  /// core view that fails gives E_UNEXPECTED after a check, the status unchanged.
  HRESULT SetScaleStatus(const bool& iOnView) override;
  HRESULT GetScaleStatus(bool& oOnView) override;

 private:
  /// The scale-status access of the view's core view feature, or null after a check.
  QorIVynScaleStatusAccess_var FeatureAccess();
};
