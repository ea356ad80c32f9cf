// The platform's 3D display of an annotation set: under one root bag either its 3D side (the
// annotated product with its supplemental geometry, and the support planes) or its current layout,
// switched by the session's visualisation mode; the part not shown waits in a bag that is never
// shown.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"
#include "QorOMHandle.h"

class Qor3DBagRep;
class Qor3DRep;
class QorRyxFMB3DBagRep;
class QorWxnBgndEmbeddedCell;

/// The setting "QOR_NTOQ_SECTIONING" (read once; 1 when unset): above 0, capture sections are on.
ExportedByVynModeler int GetSectioningSetting();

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
  /// Applies the current capture's filters to the product; nothing to apply yet.
  HRESULT ApplyCaptureFilters(Qor3DBagRep* iRoot);
  int OnSupplementalGeometryInstanceAdded(const QorBaseUnknown_var& iChild);
  /// A new support-plane bag in place of the old one; false on failure.
  bool RebuildSupportPlaneBag(Qor3DBagRep* iRoot, bool& oPlanesFailed);
  bool RebuildSupplementalGeometryBag();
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
};
