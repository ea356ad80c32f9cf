// The persistent order of the PLM children of a layout: the reorder adapter does the work on the
// layout's own PLM entity.
#pragma once

#include "frame/QorVynExport.h"

#include "layout/QorVynReorderPersistentAdapter.h"

class ExportedByVynModeler QorEVynLayoutReorderPersistent : public QorVynReorderPersistentAdapter {
  QOR_DECLARE_CLASS(QorEVynLayoutReorderPersistent)
 public:
  QorEVynLayoutReorderPersistent();
  ~QorEVynLayoutReorderPersistent() override;

  /// The layout's PLM entity (`QorIVynPLMEntity`'s first operation); E_UNEXPECTED and a null
  /// output when the layout answers no `QorIVynPLMEntity` or has no entity.
  HRESULT GetAggregatingEntity(QorBaseUnknown_var& oEntity) override;
};
