// The visu access of an annotation set: the base behaviour, over the set's annotated product.
#pragma once

#include "frame/QorVynExport.h"
#include "layoutcontext/VYNEVisuAccessAdapter.h"

class ExportedByVynModeler VYNEVisuAccessForAnnotationSet : public VYNEVisuAccessAdapter {
  QOR_DECLARE_CLASS(VYNEVisuAccessForAnnotationSet)
 public:
  VYNEVisuAccessForAnnotationSet();
  ~VYNEVisuAccessForAnnotationSet() override;
};
