// The drafting standard of an annotation set.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynStandardAdapters.h"

/// The standard of the annotation set's single representation; with "ActivateStreamOnLayoutAndOnAS"
/// set and no single representation, the standard of the annotation-set root of its core view
/// feature; otherwise none.
class ExportedByVynModeler QorVynAnnotationSetExtIRyxElementWithStandard : public QorVynRyxElementWithStandardAdapter {
  QOR_DECLARE_CLASS(QorVynAnnotationSetExtIRyxElementWithStandard)
 public:
  QorIRyxStandard_var ComputeStandard() override;
};
