// The 3D display of a capture: it draws nothing of its own (the capture shows through its layout
// context) and passes the modifications it receives on to the displays that draw the capture.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuForCapture : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuForCapture)
 public:
  VYNE3DVisuForCapture();
  ~VYNE3DVisuForCapture() override;

  /// Null: the capture's bag tree is its layout context's.
  QorRep* BuildRep() override;
  /// The capture's layout-context representation while its annotation set shows in mode 0, else null.
  QorRep* GiveRep() override;
  /// With "VYN_VIEW_CONNECT_QMV" at 1 or more: to every capture instance's display and to the
  /// capture's layout context when its annotation set has a current layout. At 0: a frame change is
  /// swallowed, anything else goes to the display of the first annotation set holding an instance.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;
  /// Outside any layout context: the own bag, else the annotation set's.
  QorRep* GetSectionedRep() override;
};
