// Base of the extensions of instances (sheet instances, view instances) that give the document
// holding their layer and filter definitions: their reference's.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"

/// No meta object and no data of its own: a deriving extension answers
/// QorIVynLayersAndFiltersDefinitionAccess as its own object.
class ExportedByVynModeler QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter
    : public QorIVynLayersAndFiltersDefinitionAccess {
 public:
  QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter();
  ~QorVynInstanceVynLayersAndFiltersDefinitionAccessAdapter() override;

  /// The answer of the instantiated reference (lent); E_UNEXPECTED, with the output untouched, when
  /// the instance has no reference or the reference gives no such access.
  HRESULT GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) override;
};
