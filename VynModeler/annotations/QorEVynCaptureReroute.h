// Reroute of a capture onto a product that replaces the one it annotates.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynReroute.h"

class ExportedByVynModeler QorEVynCaptureReroute : public QorIVynReroute {
  QOR_DECLARE_CLASS(QorEVynCaptureReroute)
 public:
  QorEVynCaptureReroute();
  ~QorEVynCaptureReroute() override;

  /// Replaces the annotated product in the capture's DAG (see QorVynRerouteToolbox), then, whatever the
  /// replace answered, dispatches a QorDbiModifyReroute to the capture. S_FALSE, with nothing replaced
  /// or sent, when the new product is the annotated one.
  HRESULT Reroute(QorBaseUnknown* iNewProduct) override;
};
