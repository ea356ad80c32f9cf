// The standard representation access of views, sheets, shape representations, diagrams, MBD views,
// location plans, 2D templates and captures: the platform adapter's, as it comes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynStandardAdapters.h"

class ExportedByVynModeler QorEVynPLMComponentStandardRepAccess : public QorVynStandardRepAccessAdapter {
  QOR_DECLARE_CLASS(QorEVynPLMComponentStandardRepAccess)
};
