// A sheet instance inside its layout: an instance bag under the instance's 2D placement holding the
// layout-context representation of its reference sheet, which gets the instance's context
// annotation set and the instance as father; the print flavour holds the sheet's print flavour.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuLayoutContextForSheetInstance : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForSheetInstance)
 public:
  VYNE3DVisuLayoutContextForSheetInstance();
  ~VYNE3DVisuLayoutContextForSheetInstance() override;

  /// A new instance bag (the previous one destroyed first), filled and placed; null when a step failed.
  QorRep* BuildRep() override;
  /// A generic modification re-applies the filters below; the rest goes to the platform. 1, or 0
  /// for a notification without class.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  /// The instance bag, then the reference sheet's path below it.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// The reference sheet's filter update; S_OK when it has no layout context.
  HRESULT UpdateFilters() override;
  /// Destroys the instance bag.
  HRESULT ResetRep() override;

 protected:
  /// For the print flavour, whose traces name its own class.
  VYNE3DVisuLayoutContextForSheetInstance(const char* iTraceName, QorVynDisplayPolicy iPolicy);

 private:
  QorRep* BuildInstanceBag();
  HRESULT FillInstanceBag();
  HRESULT ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The reference sheet, null when the instance is no PLM instance.
  QorBaseUnknown_var GetReferenceSheet();

  const char* m_traceName;
};

class ExportedByVynModeler VYNE3DVisuLayoutContextPrintForSheetInstance
    : public VYNE3DVisuLayoutContextForSheetInstance {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextPrintForSheetInstance)
 public:
  VYNE3DVisuLayoutContextPrintForSheetInstance();
  ~VYNE3DVisuLayoutContextPrintForSheetInstance() override;
};
