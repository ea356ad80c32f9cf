// A layout answers QorIVynLayout: answering it is what makes a component a layout.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynLayout.h"

class ExportedByVynModeler QorVynLayoutExtIVynLayout : public QorIVynLayout {
  QOR_DECLARE_CLASS(QorVynLayoutExtIVynLayout)
 public:
  QorVynLayoutExtIVynLayout();
  ~QorVynLayoutExtIVynLayout() override;
};
