// An MBD view is a view whose frame is always visible.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynView.h"

class ExportedByVynModeler QorMBDViewExtIVynView : public QorIVynView {
  QOR_DECLARE_CLASS(QorMBDViewExtIVynView)
 public:
  QorMBDViewExtIVynView();
  ~QorMBDViewExtIVynView() override;

  /// Always 1; nothing is read.
  int GetFrameVisibility() override;
};
