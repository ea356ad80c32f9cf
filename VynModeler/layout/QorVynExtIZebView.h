// Makes the drawing infrastructure recognise the modeler's view-like objects as views.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebView.h"

/// Views, diagrams, location plans, background view representations, templates and captures, and
/// their instances, answer QorIZebView (which has no operation of its own).
class ExportedByVynModeler QorVynExtIZebView : public QorIZebView {
  QOR_DECLARE_CLASS(QorVynExtIZebView)
 public:
  QorVynExtIZebView();
  ~QorVynExtIZebView() override;
};
