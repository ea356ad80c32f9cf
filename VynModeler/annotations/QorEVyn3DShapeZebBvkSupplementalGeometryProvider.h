// The BVK supplemental geometry of a 3D shape: named by the UUID of the shape's root feature, holding
// the shape's representation and the BVK objects of its container's supplemental-geometry members.
#pragma once

#include "frame/QorVynReviewViewpoint.h"

#include "QorIZebBvkSupplementalGeometryProvider.h"

class Qor3DViewpoint;
class QorRep;

class QorEVyn3DShapeZebBvkSupplementalGeometryProvider : public QorIZebBvkSupplementalGeometryProvider {
  QOR_DECLARE_CLASS(QorEVyn3DShapeZebBvkSupplementalGeometryProvider)
 public:
  QorEVyn3DShapeZebBvkSupplementalGeometryProvider();
  ~QorEVyn3DShapeZebBvkSupplementalGeometryProvider() override;
  QorEVyn3DShapeZebBvkSupplementalGeometryProvider(const QorEVyn3DShapeZebBvkSupplementalGeometryProvider&) = delete;
  QorEVyn3DShapeZebBvkSupplementalGeometryProvider& operator=(const QorEVyn3DShapeZebBvkSupplementalGeometryProvider&) =
      delete;

  /// A new BVK supplemental geometry of the shape; null after a check when a step fails. The
  /// shape's representation is released again on every road once it was built, so that a failed
  /// creation never blocks the next one.
  QorIZebBvkSupplementalGeometry_var CreateZebBvkSupplementalGeometry() override;

  /// Attaches the shape to a private viewpoint and answers its 3D representation, else its print
  /// representation (lent; null after a check when there is none). Refused (a failed check, null)
  /// while a representation is held; the viewpoint stays held until ReleaseBvkRep, also when no
  /// representation is answered.
  virtual QorRep* BuildBvkRep();
  /// Detaches the shape from the viewpoint and forgets the viewpoint; S_OK always (the viewpoint is
  /// kept, after a check, when the detachment fails).
  virtual HRESULT ReleaseBvkRep();

  /// The viewpoint held while a representation is; null when idle.
  Qor3DViewpoint* GetViewpoint() const;

 private:
  QorVynReviewViewpoint m_viewpoint;
};
