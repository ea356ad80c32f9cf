// A layout as a presentation: whether it carries a presentation connection, and the annotation set
// it presents (the first component of its presentation set).
#pragma once

#include "frame/QorVynExport.h"

#include "VYNILayout.h"

class ExportedByVynModeler QorELayoutVYNILayout : public VYNILayout {
  QOR_DECLARE_CLASS(QorELayoutVYNILayout)
 public:
  QorELayoutVYNILayout();
  ~QorELayoutVYNILayout() override;

  /// 1 when a connection child of the layout is of the type "PCCMemVYNIsAPresentationOf", else 0.
  int IsAPresentation() override;
  /// The first presented component when it is an annotation set; null otherwise.
  QorIVynAnnotationSet_var GetAnnotationSet() override;
  /// Does nothing and answers 1.
  int RefreshPresentation(QorBaseUnknown* iContext) override;
};
