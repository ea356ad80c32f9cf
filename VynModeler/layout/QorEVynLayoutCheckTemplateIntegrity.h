// Whether a layout can serve as a template: each of its sheets must.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynCheckTemplateIntegrity.h"

class ExportedByVynModeler QorEVynLayoutCheckTemplateIntegrity : public QorIVynCheckTemplateIntegrity {
  QOR_DECLARE_CLASS(QorEVynLayoutCheckTemplateIntegrity)
 public:
  QorEVynLayoutCheckTemplateIntegrity();
  ~QorEVynLayoutCheckTemplateIntegrity() override;

  /// True when every sheet of the layout passes its own check (also for a layout without sheets);
  /// the first sheet that fails ends the walk with false. A sheet that cannot be checked is skipped;
  /// an object that lists no sheets gives false.
  unsigned char CheckTemplateIntegrity() override;
};
