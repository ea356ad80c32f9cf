// The document holding the layer and filter definitions of a 2D template (text, table, label or
// detail template): the document of the template's feature container, kept in a weak cache.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"

class ExportedByVynModeler QorEVynTemplateVynLayersAndFiltersDefinitionAccess
    : public QorIVynLayersAndFiltersDefinitionAccess {
  QOR_DECLARE_CLASS(QorEVynTemplateVynLayersAndFiltersDefinitionAccess)
 public:
  QorEVynTemplateVynLayersAndFiltersDefinitionAccess();
  ~QorEVynTemplateVynLayersAndFiltersDefinitionAccess() override;

  /// The document, lent: the cached one while it lives, else the document of the template's
  /// linkable feature container, which becomes the cache. E_UNEXPECTED, with the output untouched,
  /// when a step is missing.
  HRESULT GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) override;

 private:
  QorBaseUnknown_WR m_definition;
};
