// The core view feature of a view-like object, found through its feature container and kept in a
// weak cache: when the feature goes, the next call looks it up again.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCoreViewFeatAccess.h"

class ExportedByVynModeler QorVynViewExtIVynCoreViewFeatAccess : public QorIVynCoreViewFeatAccess {
  QOR_DECLARE_CLASS(QorVynViewExtIVynCoreViewFeatAccess)
 public:
  QorVynViewExtIVynCoreViewFeatAccess();
  ~QorVynViewExtIVynCoreViewFeatAccess() override;

  /// Null when it cannot be reached.
  QorBaseUnknown_var GetCoreViewFeature() override;
  /// QorIZebPLMFeatAccess: the same handle as GetCoreViewFeature.
  virtual QorBaseUnknown_var GetPLMFeature();

 private:
  QorBaseUnknown_WR m_coreViewFeature;
};
