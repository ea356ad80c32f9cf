// The content of an annotation set: its captures, MBD views and their instances, filtered from its
// views container in the container's order.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAnnotationSet.h"

class ExportedByVynModeler QorVynAnnotationSetExtIVynAnnotationSet : public QorIVynAnnotationSet {
  QOR_DECLARE_CLASS(QorVynAnnotationSetExtIVynAnnotationSet)
 public:
  QorVynAnnotationSetExtIVynAnnotationSet();
  ~QorVynAnnotationSetExtIVynAnnotationSet() override;

  QorListValQorBaseUnknown_var GetCaptures() override;
  QorListValQorBaseUnknown_var GetMBDViews() override;
  QorListValQorBaseUnknown_var GetCaptureInstances() override;
  QorListValQorBaseUnknown_var GetMBDViewInstances() override;
};
