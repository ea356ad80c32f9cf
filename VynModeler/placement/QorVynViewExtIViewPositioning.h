// Positioning of views of every kind: the scale and the position observers live on the view's own
// core view; a view has no origin of its own.
#pragma once

#include "placement/QorVynViewPositioningAdapter.h"

class QorVynViewExtIViewPositioning : public QorVynViewPositioningAdapter {
  QOR_DECLARE_CLASS(QorVynViewExtIViewPositioning)
 public:
  QorVynViewExtIViewPositioning();
  ~QorVynViewExtIViewPositioning() override;

  /// E_NOTIMPL: a view is placed through its instances.
  HRESULT SetOrigin(const QorMathPoint2D& iOrigin) override;
  /// The core view's scale; 1 after a check without a core view or when the read fails.
  double GetScale() override;
  /// The core view's scale; no notification.
  HRESULT SetScale(double iScale) override;
  /// On the core view's own list.
  HRESULT AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
  HRESULT RemoveViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
};
