// The 3D display of an MBD view instance: a bag holding the representation of the instantiated
// view; rep paths, highlight looks and highlight validity are the view's.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"

/// The 3D display of an MBD view instance: a bag holding its view's representation.
class ExportedByVynModeler VYNE3DVisuForMBDViewInstance : public QorExtIVisu {
  QOR_DECLARE_CLASS(VYNE3DVisuForMBDViewInstance)
 public:
  VYNE3DVisuForMBDViewInstance();
  ~VYNE3DVisuForMBDViewInstance() override;

  QorRep* BuildRep() override;
  /// 1, nothing done.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  /// The view's display answers; E_FAIL when it has none.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT IsHighlightValid(QorPathElement& iPath) override;

  QorRep* GetSupportPlaneRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }
};
