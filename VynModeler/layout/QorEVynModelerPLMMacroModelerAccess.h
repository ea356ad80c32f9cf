// Which modeler owns an object, as the PLM layer asks it: this modeler, for every late type it owns.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIMacroModelerAccess.h"

class ExportedByVynModeler QorEVynModelerPLMMacroModelerAccess : public PLMIMacroModelerAccess {
  QOR_DECLARE_CLASS(QorEVynModelerPLMMacroModelerAccess)
 public:
  QorEVynModelerPLMMacroModelerAccess();
  ~QorEVynModelerPLMMacroModelerAccess() override;

  /// A copy of the modeler's name.
  QorString GetModelerName() override;
};
