// The document holding the layer and filter definitions of a sheet instance: its sheet's.
#pragma once

#include "frame/QorVynExport.h"

#include "layout/QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter.h"

class ExportedByVynModeler QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess
    : public QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess)
 public:
  QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess();
  ~QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess() override;
};
