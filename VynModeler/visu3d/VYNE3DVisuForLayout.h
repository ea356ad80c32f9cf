// The 3D display of a layout: an empty bag (the layout shows through its layout context),
// notifications passed to the layout context when "VYN_VIEW_CONNECT_QMV" asks for it, and rep paths
// handed to the display of the layout's current annotation set.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"

class ExportedByVynModeler VYNE3DVisuForLayout : public QorExtIVisu {
  QOR_DECLARE_CLASS(VYNE3DVisuForLayout)
 public:
  VYNE3DVisuForLayout();
  ~VYNE3DVisuForLayout() override;

  /// A new empty 3D bag.
  QorRep* BuildRep() override;
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;

  /// The layout has none of these bags.
  QorRep* GetSupportPlaneRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }

 private:
  HRESULT ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath);
};
