// The make-up of a view or capture instance, read and written as one value through the instance's
// view positioning.
#pragma once

#include "interfaces/QorIVynWorkingViewInstance.h"

class QorVynViewInstExtIVynWorkingViewInstance : public QorIVynWorkingViewInstance {
  QOR_DECLARE_CLASS(QorVynViewInstExtIVynWorkingViewInstance)
 public:
  QorVynViewInstExtIVynWorkingViewInstance();
  ~QorVynViewInstExtIVynWorkingViewInstance() override;

  /// Origin, angle (degrees, as the positioning gives it) and scale; the invalid make-up
  /// (0, 0, 0, scale -1) after a check when the instance has no view positioning.
  QorVynMakeup GetMakeup() override;
  /// Writes only what differs from the current make-up, in the order origin, angle, scale, and
  /// stops at the first failure (what was written stays). E_FAIL for an invalid make-up, which is
  /// neither read nor written.
  HRESULT SetMakeup(const QorVynMakeup& iMakeup) override;
};
