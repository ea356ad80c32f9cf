// Marks supplemental-geometry instances.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSupplementalGeometry.h"

// Answering to this interface is what lets a child through the filter in
// QorEVynSupplementalGeometriesContainer::ListSupplementalGeometryInstances.
class ExportedByVynModeler QorEVynSupplementalGeometryInstance : public QorIVynSupplementalGeometryInstance {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometryInstance)
 public:
  QorEVynSupplementalGeometryInstance();
  ~QorEVynSupplementalGeometryInstance() override;
};
