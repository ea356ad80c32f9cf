// Marks MBD view instances.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIMBDViewInstance.h"

// An empty extension: an object is marked simply by answering the interface, with no operation or
// state added.
class ExportedByVynModeler QorEMBDViewInstance : public QorIMBDViewInstance {
  QOR_DECLARE_CLASS(QorEMBDViewInstance)
 public:
  QorEMBDViewInstance();
  ~QorEMBDViewInstance() override;
};
