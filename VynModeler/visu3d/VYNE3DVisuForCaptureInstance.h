// The 3D display of a capture instance: no representation of its own (its layout context's while its
// capture's annotation set shows in mode 0), and notifications passed on to its father's display or
// its layout context when "VYN_VIEW_CONNECT_QMV" asks for it.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuForCaptureInstance : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuForCaptureInstance)
 public:
  VYNE3DVisuForCaptureInstance();
  ~VYNE3DVisuForCaptureInstance() override;

  /// Null.
  QorRep* BuildRep() override;
  QorRep* GiveRep() override;
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
};
