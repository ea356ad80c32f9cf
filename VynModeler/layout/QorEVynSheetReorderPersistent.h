// The persistent order of the PLM children of a sheet: the reorder adapter does the work on the
// sheet's own PLM entity.
#pragma once

#include "frame/QorVynExport.h"

#include "layout/QorVynReorderPersistentAdapter.h"

class ExportedByVynModeler QorEVynSheetReorderPersistent : public QorVynReorderPersistentAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetReorderPersistent)
 public:
  QorEVynSheetReorderPersistent();
  ~QorEVynSheetReorderPersistent() override;

  /// The sheet's PLM entity (`QorIVynPLMEntity`'s first operation); E_UNEXPECTED and a null
  /// output when the sheet answers no `QorIVynPLMEntity` or has no entity.
  HRESULT GetAggregatingEntity(QorBaseUnknown_var& oEntity) override;
};
