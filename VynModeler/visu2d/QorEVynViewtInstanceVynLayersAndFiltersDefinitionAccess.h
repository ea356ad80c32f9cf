// The document holding the layer and filter definitions of a view, diagram, location plan, capture
// or background view representation instance: its reference's.
#pragma once

#include "layout/QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter.h"

/// No operation of its own: the instance adapter answers.
class QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess
    : public QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter {
  QOR_DECLARE_CLASS(QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess)
 public:
  QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess();
  ~QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess() override;
};
