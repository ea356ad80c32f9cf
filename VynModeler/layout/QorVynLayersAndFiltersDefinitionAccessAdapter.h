// Base of the extensions of references (sheets, views) that give the document holding their layer
// and filter definitions: the document of the feature container of the reference's core view
// feature, kept in a weak cache. The deriving class names the view feature access.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCoreViewFeatAccess.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"

/// No meta object of its own: a deriving extension answers QorIVynLayersAndFiltersDefinitionAccess as
/// its own object.
class ExportedByVynModeler QorVynLayersAndFiltersDefinitionAccessAdapter
    : public QorIVynLayersAndFiltersDefinitionAccess {
 public:
  QorVynLayersAndFiltersDefinitionAccessAdapter();
  ~QorVynLayersAndFiltersDefinitionAccessAdapter() override;
  QorVynLayersAndFiltersDefinitionAccessAdapter(const QorVynLayersAndFiltersDefinitionAccessAdapter&) = delete;
  QorVynLayersAndFiltersDefinitionAccessAdapter& operator=(const QorVynLayersAndFiltersDefinitionAccessAdapter&) =
      delete;

  /// The document, lent (the caller releases nothing): the cached one while it lives, else the
  /// document of the linkable feature container of the core view feature, which becomes the cache.
  /// E_UNEXPECTED, with the output untouched, when a step is missing.
  HRESULT GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) override;
  /// The access to the reference's core view feature; the handle may be left null.
  virtual HRESULT GetViewFeature(QorIVynCoreViewFeatAccess_var& oViewFeature) = 0;

 private:
  QorBaseUnknown_WR m_definition;
};
