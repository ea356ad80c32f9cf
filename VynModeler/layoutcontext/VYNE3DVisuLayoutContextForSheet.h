// A sheet inside its layout: a sheet bag holding a 3D part with the layout-context representations
// of the sheet's capture instances and a 2D part (the background view and the frame) carried into
// the scene and laid at the bottom of the 3D content. The background activation swaps which of the
// two parts is picked and colours the frame; the print flavour shows the capture instances' print
// flavours.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class Qor2DBagRep;
class Qor2DTo3DRep;
class QorZebSheetFrameGradient;

/// The sheet bag is the extension's representation; the 3D part lies in it and is known weakly. The
/// 2D-to-3D representation, the 2D bag and the frame are held with one reference each besides the
/// bags they lie in.
class ExportedByVynModeler VYNE3DVisuLayoutContextForSheet : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForSheet)
 public:
  VYNE3DVisuLayoutContextForSheet();
  ~VYNE3DVisuLayoutContextForSheet() override;

  /// A new sheet bag with both parts, replacing what an earlier build made; null when a step failed
  /// (nothing of the failed build is left).
  QorRep* BuildRep() override;
  /// Rebuilds the 3D part for an added capture instance, a removed child or a generic modification,
  /// the frame for a frame modification, everything for a deletion, and follows the background
  /// activation. 1 when handled (also when a rebuild failed), 0 before the first build or when the
  /// filters of a generic modification fail, E_UNEXPECTED for an activation change of a sheet
  /// without background view access.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the representations without destroying them.
  void UnreferenceRep() override;
  /// The sheet bag, then the path through every capture instance of the sheet that shows the pick.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// Re-applies the filters of every view instance of the sheet.
  HRESULT UpdateFilters() override;
  /// Destroys every representation the sheet made; S_OK.
  HRESULT ResetRep() override;

 protected:
  /// For the print flavour, whose traces name its own class.
  VYNE3DVisuLayoutContextForSheet(const char* iTraceName, bool iPrint);

 private:
  QorRep* BuildSheetBag();
  HRESULT Build3DPart();
  HRESULT Fill3DPart();
  HRESULT Build2DPart();
  HRESULT Place2DPart();
  HRESULT BuildSheetFrame();
  void UpdateBackgroundActivation();
  /// Takes the 3D part out of the sheet bag, builds it again and lays the 2D part under it.
  HRESULT Rebuild3DPart();
  void Destroy3DPart();
  void DestroyFrame();
  /// Drops the references of an earlier build without destroying its representations.
  void ReleaseParts();
  /// Destroys what a failed build made.
  void AbandonBuild();
  HRESULT ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
  HRESULT BuildInstancePaths(int iFlag, const QorPathElement& iInnerSubPath, QorRepPath& ioRepPath);
  HRESULT BuildPathThroughInstance(int iFlag, const QorBaseUnknown_var& iCaptureInstance,
                                   const QorPathElement& iSubPath, QorRepPath& ioRepPath);
  /// The representation of a capture instance in this flavour, after it was given the context.
  HRESULT ShowCaptureInstance(const QorBaseUnknown_var& iInstance, QorRep*& oRep);

  Qor2DTo3DRep* m_2DTo3DRep = nullptr;
  Qor2DBagRep* m_2DBag = nullptr;
  QorRepWeakRef* m_3DPart = nullptr;
  QorRepWeakRef* m_sheetBag = nullptr;
  QorZebSheetFrameGradient* m_frame = nullptr;
  const char* m_traceName;
};

class ExportedByVynModeler VYNE3DVisuLayoutContextPrintForSheet : public VYNE3DVisuLayoutContextForSheet {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextPrintForSheet)
 public:
  VYNE3DVisuLayoutContextPrintForSheet();
  ~VYNE3DVisuLayoutContextPrintForSheet() override;
};
