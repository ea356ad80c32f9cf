// The 3D background of a view tied to an associative plane: the product the view is drawn from,
// behind the view's 2D content. Made and kept by the view's private 3D background context, which
// activates and deactivates it; it tells the frame editor of its activation and withdraws itself as
// the view's frame mini-box provider when it is deactivated.
//
// Its representation: a root bag carrying the view instance's make-up, a placement bag carrying the
// inverse of the view's 3D matrix, the mini-box computation bag, and below it the content bag (the
// product with its supplemental geometry, clipped, sectioned and filtered) and the support-plane bag.
// It listens to the view's plane context, 3D position and visualisation filter, and dispatches what
// it hears as modifications of itself; its ModifyRep updates the representation.
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/QorIVynBackgroundEditor.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include "QorBoundingBox.h"
#include "QorExtIVisu.h"
#include "QorIWxnFilterStrategy.h"
#include "QorListVal.h"
#include "QorMathTransformation.h"
#include "QorOmbLifeCycleRootsBag.h"

#include <cstdint>
#include <memory>

class Qor3DBagRep;
class Qor3DFilterBagRep;
class QorRyxFMB3DBagRep;
class QorRyxFMB3DBagRep2DRepMBComputation;
class QorVisAnnotation;
class QorVisFilter;
class QorVynSectionResult;
class QorVynVisuFilterWalk;
class QorWxnBgndEmbeddedCell;

class ExportedByVynModeler QorVynAssocPlaneBackground : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorVynAssocPlaneBackground)
 public:
  /// Keeps the context and runs Initialize.
  explicit QorVynAssocPlaneBackground(const QorIVynViewAssocPlane3DBackgroundContext_var& iContext);
  ~QorVynAssocPlaneBackground() override;

  // ---- the 3D visualisation --------------------------------------------------------------------
  /// The root bag; null when there is no context or a representation built before was not released.
  QorRep* BuildRep() override;
  /// 1 for what the background handles (placement, 3D position, clipping, filters, added children);
  /// the base's answer otherwise.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the bags and releases the filters of the representation.
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// E_FAIL for the background display modes 0, 2 and 4; else the decoding of the embedded cell, or
  /// for a capture instance the path from its layout.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

  // ---- QorIVynViewVisuBackground ---------------------------------------------------------------
  /// ActivateInternal with the listeners connected; E_UNEXPECTED when it fails.
  HRESULT Activate();
  /// DeactivateInternal with the listeners disconnected; E_UNEXPECTED when it fails.
  HRESULT Deactivate();
  /// Shows / hides the representation held; S_FALSE when it is shown / hidden already.
  HRESULT Show();
  HRESULT Hide();

  // ---- QorIVynViewAssocPlaneListener -----------------------------------------------------------
  HRESULT OnContextPathChanged(const QorPathElement& iPath);
  HRESULT OnCutModeChanged(unsigned char iMode);
  HRESULT OnSelectionModeChanged(unsigned char iMode);
  /// Hides the background for a non-zero value, shows it for 0.
  HRESULT OnHideShowModeChanged(unsigned char iHidden);

  // ---- QorIVynView3DPositionListener -----------------------------------------------------------
  HRESULT On3DPositionAboutToChange();
  /// Dispatches a QorZebModifyMatrix3D on the background.
  HRESULT On3DPositionModified();
  /// Deactivates without disconnecting the listeners, then resets.
  HRESULT On3DPositionDisconnected();
  /// Initializes and activates again without connecting the listeners a second time.
  HRESULT On3DPositionReconnected();

  // ---- QorIWxnViewVisuFilterListener -----------------------------------------------------------
  void OnVisuFilterChanging(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterAttached(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterDetached(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterCleared(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterModified(QorBaseUnknown* iView, QorBaseUnknown* iFilter);

  // ---- QorIWxnVisuFilterAccessListener ---------------------------------------------------------
  void OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject, int iFilterType,
                                       unsigned char iFlag);
  void OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject);
  void OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject);
  void OnFilterChanged(QorBaseUnknown* iFilter);

  // ---- QorIRyxFrameMiniBoxProvider -------------------------------------------------------------
  /// The mini-box of a completely built representation (a new box), or null.
  Qor2DBoundingBox* GetFrameMiniBox();
  /// The mini-box seen through the matrix (a new box), or null.
  Qor2DBoundingBox* GetFrameMiniBoxInMatrix(const QorMathTransformation& iMatrix);

  // ---- own operations --------------------------------------------------------------------------
  /// Takes the frame editor, the filter strategy and the root occurrence of the product the view is
  /// positioned on; a step that fails leaves the rest empty.
  void Initialize();
  /// Drops everything but the context and the root occurrence.
  void Reset();
  HRESULT ActivateInternal(bool iConnectListeners);
  HRESULT DeactivateInternal(bool iDisconnectListeners);
  /// The view a view-instance context instantiates; empty for a view or capture context.
  QorBaseUnknown_var GetInstantiatedView();

  /// The root bag gets the make-up of the view instance.
  void UpdatePlacement();
  /// The placement bag gets the inverse of the view's 3D matrix; then the clipping steps run.
  void Update3DPosition();
  bool UpdateSectionAndClipping(Qor3DFilterBagRep* iBag);
  bool UpdateClippingVolume(Qor3DFilterBagRep* iBag);
  bool UpdateBoxClipping(Qor3DFilterBagRep* iBag);
  bool UpdateBreakout(Qor3DFilterBagRep* iBag);
  HRESULT AddSupplementalGeometries(Qor3DBagRep* iBag);
  HRESULT AddSupportPlanes(Qor3DBagRep* iBag);
  HRESULT ListSupplementalGeometries(QorListValQorBaseUnknown_var& oList);
  HRESULT ListSupportPlanes(QorListValQorBaseUnknown_var& oList);
  void UpdateTolvarFilter();
  void SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation, bool iInvert);
  bool IsMiniBoxValid(Qor2DBoundingBox* ioBox, float iScale);
  /// Makes the three annotation filters afresh from the view's current visualisation filter.
  void UpdateVisuFilters();
  /// The view's current visualisation filter; empty when there is none.
  QorBaseUnknown_var GetViewVisuFilter();
  /// The rep path of a model path through the background's bags (mode 1: rep path, 0: highlight).
  HRESULT BuildBackgroundRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath);
  HRESULT DecodeCaptureInstanceGraphic(const QorPickPath& iPick, QorPathElement& oPath);

  // ---- state, as the tests and the host read it ------------------------------------------------
  bool IsShown() const { return m_shown; }
  bool IsBuilt() const { return m_built; }
  const QorBaseUnknown_var& GetRootOccurrence() const { return m_rootOccurrence; }
  Qor3DBagRep* GetRootBag() const { return m_rootBag; }
  Qor3DBagRep* GetPlacementBag() const { return m_placementBag; }
  QorRyxFMB3DBagRep2DRepMBComputation* GetComputationRep() const { return m_computationRep; }
  QorRyxFMB3DBagRep* GetContentBag() const { return m_contentBag; }
  Qor3DBagRep* GetSupplementalGeometryBag() const { return m_supplementalGeometryBag; }
  QorRyxFMB3DBagRep* GetSupportPlaneBag() const { return m_supportPlaneBag; }
  /// Annotation filter 1, 2 or 3 (null outside or when not made).
  QorVisAnnotation* GetAnnotationFilter(int iIndex) const;
  QorVisAnnotation* GetTolvarFilter() const { return m_tolvarFilter; }
  QorWxnBgndEmbeddedCell* GetEmbeddedCell() const { return m_cell; }

 private:
  /// Makes the embedded cell over the root occurrence when there is none; false without one.
  bool MakeCell();
  /// Connects the background's model events to the object, once.
  void ListenTo(QorBaseUnknown* iObject);
  void InvalidateMiniBox();
  void DispatchFilterChanged(const QorNotification& iNotification);
  static void ReleaseFilter(Qor3DFilterBagRep* iBag, QorVisFilter*& ioFilter);
  void ReleaseAnnotationFilter(Qor3DFilterBagRep* iBag, QorVisAnnotation*& ioFilter);

  std::unique_ptr<QorVynVisuFilterWalk> m_walk;  // keeps the filter store
  QorIVynViewAssocPlane3DBackgroundContext_var m_context;
  bool m_shown = true;
  QorBaseUnknown_var m_rootOccurrence;
  QorOmbLifeCycleRootsBag m_openedComponents;
  QorVisFilter* m_sectionFilter = nullptr;
  QorVisFilter* m_clipping2DFilter = nullptr;
  QorVisFilter* m_boxClippingFilter = nullptr;
  QorVisFilter* m_clippingVolumeFilter = nullptr;
  QorVisAnnotation* m_tolvarFilter = nullptr;
  QorRyxFMB3DBagRep2DRepMBComputation* m_computationRep = nullptr;
  Qor3DFilterBagRep* m_filterBag = nullptr;
  QorRyxFMB3DBagRep* m_contentBag = nullptr;
  QorRyxFMB3DBagRep* m_supportPlaneBag = nullptr;
  Qor3DBagRep* m_supplementalGeometryBag = nullptr;
  QorRep* m_sectionRep = nullptr;
  QorVisAnnotation* m_annotationFilters[3] = {nullptr, nullptr, nullptr};
  QorVynSectionResult* m_sectionResult = nullptr;
  Qor3DBagRep* m_rootBag = nullptr;
  Qor3DBagRep* m_placementBag = nullptr;
  QorIVynBackgroundEditor_var m_backgroundEditor;
  QorMathTransformation m_view3DMatrix;
  QorIWxnFilterStrategy_var m_filterStrategy;
  QorWxnBgndEmbeddedCell* m_cell = nullptr;
  bool m_built = false;
  /// What the model events were connected to (weakly), so that a rebuild connects nothing twice.
  std::vector<QorBaseUnknown_WR> m_listenedTo;
};
