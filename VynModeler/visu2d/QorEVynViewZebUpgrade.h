// The upgrade of a stored view: decides and stores its scale status when its core view holds none.
#pragma once

#include "QorIZebUpgrade.h"

class QorEVynViewZebUpgrade : public QorIZebUpgrade {
  QOR_DECLARE_CLASS(QorEVynViewZebUpgrade)
 public:
  QorEVynViewZebUpgrade();
  ~QorEVynViewZebUpgrade() override;

  /// The view's QorIVynViewScaleStatus::UpdateScaleStatus (S_FALSE when the status is decided
  /// already); the version is not used. E_UNEXPECTED when the view has no scale status.
  HRESULT Upgrade(int iVersion) override;
};
