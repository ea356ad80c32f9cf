// The views of a sheet or sheet instance as the drawing infrastructure sees them: every view
// instance, filtered by the platform's adapter.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebViewsContainer.h"

class ExportedByVynModeler QorEVynSheetZebViewsContainer : public QorZebViewsContainerAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetZebViewsContainer)
 public:
  QorEVynSheetZebViewsContainer();
  ~QorEVynSheetZebViewsContainer() override;

  /// The component's view instances (a sheet instance's are its sheet's); E_UNEXPECTED (output
  /// untouched) when the component has no views container.
  HRESULT GetAllViews(QorListValQorBaseUnknown_var& oViews) override;
};
