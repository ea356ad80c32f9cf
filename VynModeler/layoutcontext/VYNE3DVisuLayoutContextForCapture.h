// A capture inside its layout: a framed picture made of the capture's 3D content (the shared 3D
// adapter's tree, expressed in the capture's own axis system), its 2D content and a frame around
// both. The tree is
//
//   capture bag ── 3D-part bag (inverse of the capture's 3D position) ── the adapter's root
//               └─ 2D-to-3D rep (at the content's lowest z) ── frame bag ── frame rep
//                                                           └─ 2D content bag ── the 2D content
//
// The print flavour shows the display flavour's 3D root rather than building the 3D content again,
// and never attaches its frame.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "VYNI3DVisu.h"

#include <optional>

class Qor2DCustomRep;

/// The extension holds weak references to the parts of its tree; each part belongs to the bag that
/// holds it, the capture bag to the platform (the extension's visu rep). The frame rep is also held
/// by the extension itself, since a frame that is not shown lies in no bag.
class ExportedByVynModeler VYNE3DVisuLayoutContextForCapture : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForCapture)
 public:
  VYNE3DVisuLayoutContextForCapture();
  ~VYNE3DVisuLayoutContextForCapture() override;

  /// The capture bag (null when none was made), with a reference for the caller; a repeated build
  /// gives up the previous parts and fills the same bag again.
  QorRep* BuildRep() override;
  /// 1 handled, 0 not handled or nothing built, else the adapter's answer or E_UNEXPECTED.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// 0 when stored or unchanged, 1 when the set does not instantiate the capture (nothing stored),
  /// E_UNEXPECTED on failure.
  HRESULT SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) override;
  /// The stored context annotation set, else the one of the capture's visu access.
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) override;
  /// The frame rep, built on demand.
  QorRep* GetLayoutRep() override;
  QorRep* GetSectionedRep() override;
  /// The own clipped bag; in print, the display flavour's (the print picture shows its tree).
  QorRep* GetClippedRep() override;
  HRESULT BuildLayoutRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT UpdateFilters() override;
  /// Destroys every part but the capture bag, so that the next build makes them again.
  HRESULT ResetRep() override;
  bool IsRepComplete() override;
  HRESULT AddLayoutRepToPath(QorRepPath& ioRepPath) override;

  /// The 2D content bag, built on demand.
  virtual QorRep* Get2DContentRep();
  virtual QorRep* Get3DPartRep();
  virtual QorRep* Get2DTo3DRep();
  virtual QorRep* GetFrameBagRep();
  virtual HRESULT RemoveFrameRep();
  virtual HRESULT Remove2DContentRep();

 protected:
  /// The print flavour gives its policy to the base.
  explicit VYNE3DVisuLayoutContextForCapture(QorVynDisplayPolicy iPolicy);
  /// The capture bag may be handed out while its parts are alive; a reset one is built again.
  int IsRepOK() override;

 private:
  QorRep* BuildCaptureBag();
  HRESULT Build3DPart();
  HRESULT UpdatePlacementMatrix();
  HRESULT Build2DPart();
  HRESULT Build2DContent();
  HRESULT BuildFrame();
  /// The box of the capture's content the frame goes around: the view box clipping when the capture
  /// is clipped, else the bounding box of the capture bag.
  HRESULT MeasureFrameContent(QorMathPointf& oLow, QorMathPointf& oHigh);
  /// The frame's colour shows an active capture: its own activate look, else its being the current
  /// capture of the context annotation set.
  bool IsActiveCapture();
  HRESULT RebuildFrame();
  /// Resets the capture's cached filters and forgets the adapter's pointers to them.
  void ResetCaptureFilters();
  /// The frame visibility before the print test: the view-frame setting, the capture's frame flag
  /// and, for a note view, the layout's session mode.
  HRESULT ComputeFrameVisibility(bool& oVisible);
  QorBaseUnknown_var GetLayoutOfCapture();
  HRESULT IsCaptureInAnnotationSet(const QorBaseUnknown_var& iAnnotationSet, bool& oIn);
  HRESULT ConstructRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The adapter's own builder over the path, its reps appended after those already on the path.
  HRESULT AdapterRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& ioRepPath);
  /// The path of a picked 2D text: the 2D-to-3D rep, the 2D content bag and its one child.
  HRESULT TextRepPath(QorRepPath& ioRepPath);
  /// The path of a picked supplemental geometry instance through the background's embedded cell;
  /// the sub-path starts at the capture.
  HRESULT GeometryInstanceRepPath(int iFlag, const QorBaseUnknown_var& iGeometry, QorPathElement& ioSub,
                                  QorRepPath& ioRepPath);
  /// Before a layout rep path: the capture instance's container and the annotation-set sessions the
  /// path goes through. S_OK to go on, else what BuildLayoutRepPath answers.
  HRESULT CheckLayoutHolders();
  /// ResetRep, then BuildRep.
  HRESULT RebuildWholePicture();
  /// The reactions of ModifyRep that need more than a step or two; each answers what ModifyRep
  /// returns when it ends there, nothing when the tests go on.
  std::optional<int> ModifyOnAddChild(const QorNotification& iNotification, const QorBaseUnknown_var& iObject,
                                      bool& ioHandled);
  std::optional<int> ModifyOnInSupportPlane(const QorNotification& iNotification);
  std::optional<int> ModifyOnAddDisplayedSupportPlane(const QorNotification& iNotification);
  std::optional<int> ModifyOnReroute(const QorNotification& iNotification, bool& ioHandled);
  /// What no reaction handled: the adapter's answer, with the placement, the 2D content and the
  /// frame redone.
  int ModifyWhenNotHandled(const QorNotification& iNotification);
  /// The display flavour of this capture's layout context (for the print flavour).
  VYNI3DVisuLayoutContext_var DisplayContext();

  QorRepWeakRef* m_captureBag = nullptr;
  QorRepWeakRef* m_3DPartBag = nullptr;
  QorRepWeakRef* m_2DTo3DRep = nullptr;
  QorRepWeakRef* m_frameBag = nullptr;
  QorRepWeakRef* m_frameRep = nullptr;
  QorRepWeakRef* m_2DContentBag = nullptr;
  Qor2DCustomRep* m_ownedFrame = nullptr;  // the extension's reference on the frame rep
};

class ExportedByVynModeler VYNE3DVisuLayoutContextPrintForCapture : public VYNE3DVisuLayoutContextForCapture {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextPrintForCapture)
 public:
  VYNE3DVisuLayoutContextPrintForCapture();
  ~VYNE3DVisuLayoutContextPrintForCapture() override;
};
