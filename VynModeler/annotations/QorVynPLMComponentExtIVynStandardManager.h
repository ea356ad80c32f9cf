// The standard manager of views, sheets, shape representations, diagrams, MBD views, location
// plans, 2D templates and captures: the platform adapter's, as it comes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynStandardAdapters.h"

class ExportedByVynModeler QorVynPLMComponentExtIVynStandardManager : public QorVynStandardManagerAdapter {
  QOR_DECLARE_CLASS(QorVynPLMComponentExtIVynStandardManager)
};
