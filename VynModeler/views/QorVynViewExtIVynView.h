// The frame visibility of a view, read from its core view.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynView.h"

class ExportedByVynModeler QorVynViewExtIVynView : public QorIVynView {
  QOR_DECLARE_CLASS(QorVynViewExtIVynView)
 public:
  QorVynViewExtIVynView();
  ~QorVynViewExtIVynView() override;

  /// The core view's frame value (0 or 1; any other value reads as 0 after a check); 1 without
  /// core view.
  int GetFrameVisibility() override;
};
