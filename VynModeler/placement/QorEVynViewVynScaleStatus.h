// Scale status of views of every kind: whether the view holds its own scale or its one instance
// does, and the upgrade that decides it for views of older data.
#pragma once

#include "interfaces/QorIVynViewScaleStatus.h"

class QorEVynViewVynScaleStatus : public QorIVynViewScaleStatus {
  QOR_DECLARE_CLASS(QorEVynViewVynScaleStatus)
 public:
  QorEVynViewVynScaleStatus();
  ~QorEVynViewVynScaleStatus() override;

  /// True when the view holds its own scale (the view's `QorIVynScaleStatusAccess`); false after a
  /// check when the view has none or the question fails.
  unsigned char GetScaleStatus() override;
  /// Decides an undecided status (0) once: S_FALSE when it was decided already, S_OK when decided
  /// now, E_UNEXPECTED after a check on a failure. When the scale sat on the instance, the
  /// instance's scale and position observers move to the view.
  ///
  /// The view's scale is written before either status, so that a failure never leaves a status
  /// saying "held by the view" over a scale that was not moved: a later call then moves it again.
  HRESULT UpdateScaleStatus() override;
};
