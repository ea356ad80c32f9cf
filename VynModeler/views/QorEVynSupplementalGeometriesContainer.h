// The supplemental geometry of an annotation set, MBD view or capture (reference or instance): the
// supplemental-geometry instances aggregated under the owner's reference, and their references.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynSupplementalGeometriesContainer.h"

class ExportedByVynModeler QorEVynSupplementalGeometriesContainer : public QorIVynSupplementalGeometriesContainer {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometriesContainer)
 public:
  QorEVynSupplementalGeometriesContainer();
  ~QorEVynSupplementalGeometriesContainer() override;

  /// In the order the platform lists them; an instance answers for its reference. Empty on failure.
  QorListValQorBaseUnknown_var ListSupplementalGeometryInstances() override;
  /// The reference of each of those instances, in the same order (duplicates kept).
  QorListValQorBaseUnknown_var ListSupplementalGeometries() override;
};
