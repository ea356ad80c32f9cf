// A capture instance inside its layout: an instance bag under the instance's 2D placement holding
// the layout-context representation of its capture, which gets the instance's context annotation
// set and the instance as father; sub-representations, filter updates and paths below the instance
// are the capture's.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuLayoutContextForCaptureInstance : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForCaptureInstance)
 public:
  VYNE3DVisuLayoutContextForCaptureInstance();
  /// For the print flavour.
  explicit VYNE3DVisuLayoutContextForCaptureInstance(QorVynDisplayPolicy iPolicy);
  ~VYNE3DVisuLayoutContextForCaptureInstance() override;

  /// A new instance bag (the previous one destroyed first), filled as far as it goes and placed;
  /// null when the bag could not be made or placed.
  QorRep* BuildRep() override;
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// The stored context annotation set; when none, that of the instance's father (the current one
  /// of a sheet, else the father itself when it is an annotation set), kept from then on.
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) override;
  QorRep* GetAnnotatedProductRep() override;
  QorRep* GetLayoutRep() override;
  QorRep* GetSectionedRep() override;
  QorRep* GetClippedRep() override;
  QorRep* GetRootRep() override;
  HRESULT UpdateFilters() override;
  HRESULT ResetRep() override;

 private:
  QorRep* BuildInstanceBag();
  HRESULT FillInstanceBag();
  HRESULT ConstructRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
  QorBaseUnknown_var GetReferenceCapture();

  bool m_built = false;
};

class ExportedByVynModeler VYNE3DVisuLayoutContextPrintForCaptureInstance
    : public VYNE3DVisuLayoutContextForCaptureInstance {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextPrintForCaptureInstance)
 public:
  VYNE3DVisuLayoutContextPrintForCaptureInstance();
  ~VYNE3DVisuLayoutContextPrintForCaptureInstance() override;
};
