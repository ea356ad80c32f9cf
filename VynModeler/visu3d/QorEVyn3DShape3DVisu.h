// The 3D display of a 3D shape and of its instances: a bag around the representation of the shape's
// root feature, and a bag around the representation of the instantiated shape.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"

class ExportedByVynModeler QorEVyn3DShape3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEVyn3DShape3DVisu)
 public:
  QorEVyn3DShape3DVisu();
  ~QorEVyn3DShape3DVisu() override;

  /// A bag holding the root feature's representation, with the shape's annotation feature switched
  /// on first; empty without a feature container; null when no bag can be made or the shape lacks
  /// what it needs.
  QorRep* BuildRep() override;
};

class ExportedByVynModeler QorEVyn3DShapeInstance3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEVyn3DShapeInstance3DVisu)
 public:
  QorEVyn3DShapeInstance3DVisu();
  ~QorEVyn3DShapeInstance3DVisu() override;

  /// A bag holding the instantiated shape's representation; null when no bag can be made or the
  /// object is no representation instance.
  QorRep* BuildRep() override;
  /// The shape's representation and what lies below it; S_OK with nothing added when the shape
  /// shows nothing yet.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;

 private:
  HRESULT BuildReferenceRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
};
