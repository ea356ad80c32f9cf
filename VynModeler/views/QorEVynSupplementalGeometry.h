// A supplemental geometry's 3D shape (its stream representation) and 3D shape instance.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSupplementalGeometry.h"

class ExportedByVynModeler QorEVynSupplementalGeometry : public QorIVynSupplementalGeometry {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometry)
 public:
  QorEVynSupplementalGeometry();
  ~QorEVynSupplementalGeometry() override;

  /// Null when the geometry has no stream or its stream is no 3D shape.
  QorIVyn3DShape_var Get3DShape() override;
  /// The first representation instance under the geometry, as a 3D shape instance; null when none.
  /// Every navigation entity listed on the way is released.
  QorIVyn3DShapeInstance_var Get3DShapeInstance() override;
};
