// The platform's 3D display of an annotation set: under one root bag either its 3D side (the
// annotated product with its supplemental geometry, and the support planes) or its current layout,
// switched by the session's visualisation mode; the part not shown waits in a bag that is never
// shown.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorExtIVisu.h"
#include "QorOMHandle.h"

#include <optional>

class Qor3DBagRep;
class Qor3DRep;
class QorRyxFMB3DBagRep;
class QorVisAnnotation;
class QorVisFilter;
class QorVynSectionResult;
class QorWxnBgndEmbeddedCell;

/// The setting "QOR_NTOQ_SECTIONING" (read once; 1 when unset): above 0, capture sections are on.
ExportedByVynModeler int GetSectioningSetting();
/// The section dress-up feature of a capture; null for a null capture or one without.
ExportedByVynModeler QorBaseUnknown_var RetrieveCaptureSectionDressUp(const QorBaseUnknown_var& iCapture);

class ExportedByVynModeler QorEAnnotationSet3DGeoVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEAnnotationSet3DGeoVisu)
 public:
  QorEAnnotationSet3DGeoVisu();
  ~QorEAnnotationSet3DGeoVisu() override;

  /// The root bag, filled as far as the build got; null only when it cannot be made.
  QorRep* BuildRep() override;
  /// 1 when handled here, 0 when a rebuild step failed, E_UNEXPECTED when the session or a required
  /// interface is missing; else the platform base's answer.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the bags (the scene graph owns them); the cell and the root occurrence stay.
  void UnreferenceRep() override;
  /// The base decoding rewritten as annotation set, capture instance, MBD view instance, plane or
  /// geometry instance; S_FALSE and nothing changed without a cell.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

 private:
  HRESULT BuildAnnotatedProductRep(QorRyxFMB3DBagRep* iProductBag);
  HRESULT MakeProductContextRep();
  bool MakeCell();
  HRESULT CollectSupportPlanes(QorListValQorBaseUnknown_var& oPlanes);
  HRESULT BuildSupportPlaneReps(Qor3DBagRep* iBag);
  HRESULT CollectSupplementalGeometryInstances(QorListValQorBaseUnknown_var& oInstances);
  HRESULT BuildSupplementalGeometryReps(Qor3DBagRep* iBag);
  HRESULT BuildCurrentLayoutRep(Qor3DBagRep* iBag);
  /// Puts the current capture's section, view mode, box clipping and visual filter on the product
  /// and the support planes, each filter in place of the one before.
  HRESULT ApplyCaptureFilters(Qor3DBagRep* iRoot);
  /// The capture's current visual filter, null when there is none.
  QorBaseUnknown_var GetCaptureVisuFilter();
  HRESULT ApplySection(Qor3DBagRep* iRoot, const QorBaseUnknown_var& iCapture);
  HRESULT ApplyViewMode(const QorBaseUnknown_var& iCapture);
  void ApplyBoxClipping(const QorBaseUnknown_var& iCapture);
  HRESULT ApplyVisuFilter();
  void RemoveAnnotations();
  int OnSupplementalGeometryInstanceAdded(const QorBaseUnknown_var& iChild);
  /// A new support-plane bag in place of the old one; false on failure.
  bool RebuildSupportPlaneBag(Qor3DBagRep* iRoot, bool& oPlanesFailed);
  bool RebuildSupplementalGeometryBag();
  /// The steps of ModifyRep, one per kind of notification; each answers what ModifyRep returns when
  /// it ends there, nothing when the notification was handled and goes on.
  std::optional<int> ModifyOnRebuild(Qor3DBagRep* iRoot);
  /// Sets the handled flag as the added child asks.
  std::optional<int> ModifyOnChildAdded(const QorBaseUnknown_var& iChild, int& ioHandled);
  /// A support plane or view instance added under the set gets its rep in the support-plane bag.
  std::optional<int> AddSupportPlaneChild(const QorBaseUnknown_var& iChild);
  std::optional<int> ModifyOnCurrentCapture(Qor3DBagRep* iRoot);
  std::optional<int> ModifyOnCurrentLayout(Qor3DBagRep* iRoot);
  /// Always ends ModifyRep.
  int ModifyOnVisuMode(Qor3DBagRep* iRoot);
  QorBaseUnknown_var Session();

  QorRyxFMB3DBagRep* m_productBag = nullptr;
  QorRyxFMB3DBagRep* m_supportPlaneBag = nullptr;
  QorBaseUnknown_var m_rootOccurrence;
  QorWxnBgndEmbeddedCell* m_backgroundCell = nullptr;
  Qor3DBagRep* m_supplementalGeometryBag = nullptr;
  Qor3DBagRep* m_layoutBag = nullptr;
  Qor3DBagRep* m_holdingBag = nullptr;
  Qor3DRep* m_productContextRep = nullptr;
  QorRep* m_sectionRep = nullptr;
  bool m_contextRepLoaned = false;

  /// Filters of the product bag, owned (one reference each).
  QorVisFilter* m_sectionFilter = nullptr;
  QorVisFilter* m_boxClippingFilter = nullptr;
  QorVisFilter* m_viewModeFilter = nullptr;
  QorVisAnnotation* m_productAnnotation = nullptr;
  QorVisAnnotation* m_supportPlaneAnnotation = nullptr;
  QorVynSectionResult* m_sectionResult = nullptr;
  /// The capture's visual filter walked into the two annotations; it holds the filter strategy (the
  /// current capture) and the filter store.
  QorVynVisuFilterWalk m_walk{QorVynVisuFilterWalk::Options{}};
  class AnnotationSink;
};
