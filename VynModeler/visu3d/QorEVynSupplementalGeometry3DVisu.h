// The 3D display of supplemental geometry and of its instances: a bag around the representation of
// the geometry's 3D shape instance, and a bag around the representation of the instantiated geometry.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"

class ExportedByVynModeler QorEVynSupplementalGeometry3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometry3DVisu)
 public:
  QorEVynSupplementalGeometry3DVisu();
  ~QorEVynSupplementalGeometry3DVisu() override;

  /// A bag holding the shape instance's representation; empty when the geometry has no shape
  /// instance or it gives none; null only when no bag can be made.
  QorRep* BuildRep() override;
  /// The geometry's own representation, then the shape instance's and what lies below it.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// The base decoding without the shape instance and the shape: a pick ends at the geometry.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

 private:
  HRESULT BuildShapeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
};

class ExportedByVynModeler QorEVynSupplementalGeometryInstance3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometryInstance3DVisu)
 public:
  QorEVynSupplementalGeometryInstance3DVisu();
  ~QorEVynSupplementalGeometryInstance3DVisu() override;

  /// A bag holding the instantiated geometry's representation; empty when it cannot be had.
  QorRep* BuildRep() override;
};
