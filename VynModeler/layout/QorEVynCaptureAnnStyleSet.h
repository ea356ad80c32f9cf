// The annotation style set of a capture, as the 3D annotation services ask it: the one that the
// capture's core view feature aggregates.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAnnStyleSet.h"

class ExportedByVynModeler QorEVynCaptureAnnStyleSet : public QorIAnnStyleSet {
  QOR_DECLARE_CLASS(QorEVynCaptureAnnStyleSet)
 public:
  QorEVynCaptureAnnStyleSet();
  ~QorEVynCaptureAnnStyleSet() override;

  /// The answer of the core view feature's style aggregate, passed through; E_UNEXPECTED when the
  /// capture reaches no core view feature or the feature aggregates no styles.
  HRESULT GetStyleSet(QorBaseUnknown_var& oStyleSet) override;
};
