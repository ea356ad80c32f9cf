// The document holding the layer and filter definitions of a view, diagram, location plan, capture
// or background view representation: that of its core view feature (kept in the adapter's cache).
#pragma once

#include "layout/QorVynLayersAndFiltersDefinitionAccessAdapter.h"

class QorEVynViewVynLayersAndFiltersDefinitionAccess : public QorVynLayersAndFiltersDefinitionAccessAdapter {
  QOR_DECLARE_CLASS(QorEVynViewVynLayersAndFiltersDefinitionAccess)
 public:
  QorEVynViewVynLayersAndFiltersDefinitionAccess();
  ~QorEVynViewVynLayersAndFiltersDefinitionAccess() override;

  /// The view itself as core view feature access; E_UNEXPECTED (handle null) when it gives none.
  HRESULT GetViewFeature(QorIVynCoreViewFeatAccess_var& oViewFeature) override;
};
