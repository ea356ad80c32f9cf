// The 3D display of an annotation set: the adapter's tree, or the current layout as it shows itself
// in the layout context, by the session's visualisation mode.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuForAnnotationSet : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuForAnnotationSet)
 public:
  VYNE3DVisuForAnnotationSet();
  ~VYNE3DVisuForAnnotationSet() override;

  /// The set's bag, showing the tree in mode 1 and the layout representation in the others (the one
  /// not shown waits in the parking bag); null only when the bag cannot be made.
  QorRep* BuildRep() override;
  /// Current-layout and visualisation-mode changes, remove-child (swallowed) and reroute here; the
  /// rest goes to the adapter.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;

  /// The layout representation shown or parked, or null.
  QorRep* GetAttachedLayoutRep() const;

 private:
  HRESULT PropagateAnnotationSetToCaptures();
  HRESULT AttachLayoutRep();
  HRESULT ApplyVisuMode(QorRep* iBag);
  void DropLayoutRep();

  QorRepWeakRef* m_layoutRep = nullptr;
  int m_appliedVisuMode = 1;
};
