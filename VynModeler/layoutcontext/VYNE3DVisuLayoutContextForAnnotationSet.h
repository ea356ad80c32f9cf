// The layout contexts that build no scene of their own: the annotation set (an empty bag, every
// notification taken as handled, rep paths through its 3D display while a layout is current) and the
// MBD view and MBD view instance (every visualisation operation handed to their 3D display).
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuLayoutContextForAnnotationSet : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForAnnotationSet)
 public:
  VYNE3DVisuLayoutContextForAnnotationSet();
  ~VYNE3DVisuLayoutContextForAnnotationSet() override;

  /// A new empty bag for the caller; the set shows inside the layout through its captures.
  QorRep* BuildRep() override;
  /// 1: nothing of the set's layout context follows a modification.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;

 private:
  HRESULT ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
};

/// An MBD view (or MBD view instance) in a layout is its ordinary 3D display: each operation is
/// handed to the component's VYNI3DVisu; without one the answers are null, 0 and E_FAIL.
class ExportedByVynModeler VYNE3DVisuLayoutContextForMBDView : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForMBDView)
 public:
  VYNE3DVisuLayoutContextForMBDView();
  ~VYNE3DVisuLayoutContextForMBDView() override;

  QorRep* BuildRep() override;
  QorRep* GiveRep() override;
  int ModifyRep(const QorNotification& iNotification) override;
  /// The 3D display forgets its representation, then the adapter its own state.
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;
  QorRep* GetRep() override;
  HRESULT IsHighlightValid(QorPathElement& iPath) override;

 protected:
  /// For the instance's class, which differs only by the class name it traces.
  explicit VYNE3DVisuLayoutContextForMBDView(const char* iTraceName);

 private:
  const char* m_traceName;
};

class ExportedByVynModeler VYNE3DVisuLayoutContextForMBDViewInstance : public VYNE3DVisuLayoutContextForMBDView {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForMBDViewInstance)
 public:
  VYNE3DVisuLayoutContextForMBDViewInstance();
  ~VYNE3DVisuLayoutContextForMBDViewInstance() override;
};
