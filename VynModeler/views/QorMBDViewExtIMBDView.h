// Marks MBD views.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIMBDView.h"

// Adds no operation to QorIMBDView: that an object answers the interface is the information.
class ExportedByVynModeler QorMBDViewExtIMBDView : public QorIMBDView {
  QOR_DECLARE_CLASS(QorMBDViewExtIMBDView)
 public:
  QorMBDViewExtIMBDView();
  ~QorMBDViewExtIMBDView() override;
};
