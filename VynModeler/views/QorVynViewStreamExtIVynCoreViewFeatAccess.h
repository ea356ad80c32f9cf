// The core view feature of a background view representation, found in the view's feature container
// among the stream's containers and kept in a weak cache.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCoreViewFeatAccess.h"

class ExportedByVynModeler QorVynViewStreamExtIVynCoreViewFeatAccess : public QorIVynCoreViewFeatAccess {
  QOR_DECLARE_CLASS(QorVynViewStreamExtIVynCoreViewFeatAccess)
 public:
  QorVynViewStreamExtIVynCoreViewFeatAccess();
  ~QorVynViewStreamExtIVynCoreViewFeatAccess() override;

  QorBaseUnknown_var GetCoreViewFeature() override;
  /// QorIZebPLMFeatAccess: the same handle as GetCoreViewFeature.
  virtual QorBaseUnknown_var GetPLMFeature();

 private:
  QorBaseUnknown_WR m_coreViewFeature;
};
