// Reroute of an annotation set onto a product that replaces the one it annotates.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynReroute.h"

class ExportedByVynModeler QorEVynAnnotationSetReroute : public QorIVynReroute {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetReroute)
 public:
  QorEVynAnnotationSetReroute();
  ~QorEVynAnnotationSetReroute() override;

  /// Replaces the annotated product in the set's DAG (see QorVynRerouteToolbox), traces it (777), then,
  /// whatever the replace answered, dispatches a QorDbiModifyReroute to each capture of the set in
  /// order (tracing each position), or to the set itself when it has no capture. S_FALSE, with nothing
  /// replaced or sent, when the new product is the annotated one.
  HRESULT Reroute(QorBaseUnknown* iNewProduct) override;
};
