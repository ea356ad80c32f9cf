// Reroute of a layout onto a product that replaces the one its presented annotation sets annotate.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynReroute.h"

class ExportedByVynModeler QorEVynLayoutReroute : public QorIVynReroute {
  QOR_DECLARE_CLASS(QorEVynLayoutReroute)
 public:
  QorEVynLayoutReroute();
  ~QorEVynLayoutReroute() override;

  /// Reads the product of the first presented component, reroutes every presented component that can
  /// be rerouted, then replaces that product by the new one in the layout's own DAG. Answers the first
  /// failure of a presented component's reroute when there was one (the others and the layout's
  /// replace run all the same), else the replace's result. S_OK, with nothing replaced, for a layout
  /// that presents nothing; E_UNEXPECTED after a check when something on the way is missing. The
  /// layout sends no notification of its own.
  HRESULT Reroute(QorBaseUnknown* iNewProduct) override;
};
