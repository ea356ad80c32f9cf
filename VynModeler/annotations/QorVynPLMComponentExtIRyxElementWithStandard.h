// The drafting standard of views, sheets, shape representations, diagrams, MBD views, location
// plans and captures.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynStandardAdapters.h"

/// The standard of the object's standard representation; else the runtime standard (name and
/// number) of the representation that carries its standard links; "ISO" when that representation
/// has no runtime standard (E_FAIL); none, after "standard info invalid", for any other answer.
class ExportedByVynModeler QorVynPLMComponentExtIRyxElementWithStandard : public QorVynRyxElementWithStandardAdapter {
  QOR_DECLARE_CLASS(QorVynPLMComponentExtIRyxElementWithStandard)
 public:
  QorIRyxStandard_var ComputeStandard() override;
};
