// The document holding the layer and filter definitions of a sheet: that of its background view's
// core view feature (kept in the adapter's cache).
#pragma once

#include "frame/QorVynExport.h"

#include "layout/QorVynLayersAndFiltersDefinitionAccessAdapter.h"

class ExportedByVynModeler QorEVynSheetVynLayersAndFiltersDefinitionAccess
    : public QorVynLayersAndFiltersDefinitionAccessAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetVynLayersAndFiltersDefinitionAccess)
 public:
  QorEVynSheetVynLayersAndFiltersDefinitionAccess();
  ~QorEVynSheetVynLayersAndFiltersDefinitionAccess() override;

  /// The core sheet's stream as core view feature access (null when it gives none); S_OK.
  /// E_UNEXPECTED when the sheet has no core sheet.
  HRESULT GetViewFeature(QorIVynCoreViewFeatAccess_var& oViewFeature) override;
};
