// The authored view of a view-like object (views, diagrams, sheets, MBD views, location plans,
// captures, result views), found in the object's feature container.
#pragma once

#include "frame/QorVynExport.h"

#include "views/QorExtIVynAuthViewsContainerAdapter.h"

class ExportedByVynModeler QorVynViewExtIVynAuthViewsContainer : public QorExtIVynAuthViewsContainerAdapter {
  QOR_DECLARE_CLASS(QorVynViewExtIVynAuthViewsContainer)
 public:
  QorVynViewExtIVynAuthViewsContainer();
  ~QorVynViewExtIVynAuthViewsContainer() override;

  /// The object's feature container; null (after a check) when it has none.
  QorIContainer_var GetAuthViewsContainer() override;
};
