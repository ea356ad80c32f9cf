// The objects that lie on a support plane of an MBD view: those of the view's annotation set.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebObjectsOnSupportPlane.h"

class ExportedByVynModeler QorEMBDViewZebObjectsOnSupportPlane : public QorIZebObjectsOnSupportPlane {
  QOR_DECLARE_CLASS(QorEMBDViewZebObjectsOnSupportPlane)
 public:
  QorEMBDViewZebObjectsOnSupportPlane();
  ~QorEMBDViewZebObjectsOnSupportPlane() override;

  /// The annotation set's answer; empty when the view has no annotation set (silently) or when a
  /// check fails.
  QorListValQorBaseUnknown_var ListObjectsOnSupportPlane(const QorBaseUnknown_var& iPlane) override;
};
