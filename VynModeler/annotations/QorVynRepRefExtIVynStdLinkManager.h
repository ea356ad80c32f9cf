// The feature container that holds the standard features an object uses.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStdLinkManager.h"

/// Sheets, views, diagrams, MBD views, location plans and captures: the object's feature container.
class ExportedByVynModeler QorVynRepRefExtIVynStdLinkManager : public QorIVynStdLinkManager {
  QOR_DECLARE_CLASS(QorVynRepRefExtIVynStdLinkManager)
 public:
  QorIContainer_var GetVynStandardFeatCont() override;
};

/// Shape representations: their view-stream feature container.
class ExportedByVynModeler QorESymbolRepVynStandardManager : public QorIVynStdLinkManager {
  QOR_DECLARE_CLASS(QorESymbolRepVynStandardManager)
 public:
  QorIContainer_var GetVynStandardFeatCont() override;
};
