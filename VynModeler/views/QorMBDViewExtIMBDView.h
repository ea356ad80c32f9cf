// Marks MBD views.
#pragma once

#include "QorVynExport.h"

#include "QorIMBDView.h"

class ExportedByVynModeler QorMBDViewExtIMBDView : public QorIMBDView {
  QOR_DECLARE_CLASS(QorMBDViewExtIMBDView)
 public:
  QorMBDViewExtIMBDView();
  ~QorMBDViewExtIMBDView() override;
};
