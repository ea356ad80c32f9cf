// The mark of an annotation set: the object answers VYNIAnnotationSet.
#pragma once

#include "frame/QorVynExport.h"

#include "VYNIAnnotationSet.h"

class ExportedByVynModeler QorEAnnSetVYNIAnnSet : public VYNIAnnotationSet {
  QOR_DECLARE_CLASS(QorEAnnSetVYNIAnnSet)
 public:
  QorEAnnSetVYNIAnnSet();
  ~QorEAnnSetVYNIAnnSet() override;
};
