// Whether a sheet can serve in a template: every view placed on it must carry its own scale.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynCheckTemplateIntegrity.h"

class ExportedByVynModeler QorEVynSheetCheckTemplateIntegrity : public QorIVynCheckTemplateIntegrity {
  QOR_DECLARE_CLASS(QorEVynSheetCheckTemplateIntegrity)
 public:
  QorEVynSheetCheckTemplateIntegrity();
  ~QorEVynSheetCheckTemplateIntegrity() override;

  /// True when every view of the sheet holds its own scale (also for a sheet without views); false
  /// at the first view whose scale is held by its instances, and for an object that lists no
  /// views. A view that does not tell its scale status is skipped.
  unsigned char CheckTemplateIntegrity() override;
};
