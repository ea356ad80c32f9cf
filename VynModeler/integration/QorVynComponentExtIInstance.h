// The modeler's components as knowledge instances; layouts publish their sheet instances and
// sheets their view instances as children.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynComponentExtIInstanceAdapter.h"

class ExportedByVynModeler QorVynComponentExtIInstance : public QorVynComponentExtIInstanceAdapter {
  QOR_DECLARE_CLASS(QorVynComponentExtIInstance)
};

class ExportedByVynModeler QorVynLayoutExtIInstance : public QorVynComponentExtIInstanceAdapter {
  QOR_DECLARE_CLASS(QorVynLayoutExtIInstance)
 public:
  /// Hands the visitor the publisher of each sheet instance, in the layout's order.
  void VisitChildren(QorIVisitor* iVisitor, int iRecursive) override;
};

class ExportedByVynModeler QorVynSheetExtIInstance : public QorVynComponentExtIInstanceAdapter {
  QOR_DECLARE_CLASS(QorVynSheetExtIInstance)
 public:
  /// Hands the visitor the publisher of each view instance, in the sheet's order.
  void VisitChildren(QorIVisitor* iVisitor, int iRecursive) override;
};
