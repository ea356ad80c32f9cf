// The associative plane of a view or capture, served by its "VynViewAssocPlanStarter" feature: the
// "Plane" external link to a plane of the product (another view's 3D position or a planar B-Rep
// face) and the "PlaneInversion" flag, the view matrix computed from them and pushed into the
// view's private 3D position, the synchronisation of the link, and its removal with the starter.
#pragma once

#include "interfaces/QorIVynViewAssocPlane.h"

#include "QorISpecAttrAccess.h"
#include "QorISynchronizeExternal.h"

/// The object's base identity (its answer for QorBaseUnknown) as a handle; null for a null pointer
/// or a refused query.
QorBaseUnknown_var GetBaseUnknownVar(QorBaseUnknown* iObject);

class QorEVynViewAssocPlane : public QorISynchronizeExternal {
  QOR_DECLARE_CLASS(QorEVynViewAssocPlane)
 public:
  QorEVynViewAssocPlane();
  ~QorEVynViewAssocPlane() override;

  // ---- QorISynchronizeExternal
  /// Recomputes and pushes the matrix when the key is the "Plane" key; S_OK; E_UNEXPECTED after a check.
  HRESULT Synchronize(QorISpecAttrKey* iKey, int iFlag) override;

  // ---- QorIVynViewAssocPlane (tie)
  HRESULT GetViewPositionReferenceId(QorIAdpPLMIdentificator_var& oId);
  /// Ties the view to the plane: -10051 for a target that is refused. The new link is made before
  /// the old one goes, and the old one is put back when the new one cannot be written.
  HRESULT SetPlane(const PLMIOmbVirtualObjectDescriptor_var& iPlane);
  /// Clears the link and resets the view matrix to the identity; E_UNEXPECTED when the link stays.
  HRESULT RemovePlane();
  HRESULT GetPlane(PLMIOmbVirtualObjectDescriptor_var& oPlane, unsigned char iResolve);
  HRESULT SynchronizePlane();
  HRESULT ComputeViewMatrix(QorMathTransformation& oMatrix);
  HRESULT SetPlaneInversion(unsigned char iInvert);
  HRESULT GetPlaneInversion(unsigned char& oInvert);
  HRESULT HasView();

  // ---- LifeCycleObject (tie)
  /// Flag 0 (the starter itself is removed): clears the link without recomputing; then the feature
  /// is removed as every feature is (its answer).
  HRESULT Remove(int iFlag);

 private:
  QorBaseUnknown_var Owner();
  QorBaseUnknown_var ViewOfStarter();
  /// The attribute access and "Plane" key of the starter; false (after a check) when missing.
  bool PlaneLink(QorISpecAttrAccess_var& oAccess, QorISpecAttrKey_var& oKey);
  bool HasPlaneLink();
  /// Clears "Plane" when it holds a value; false after a check.
  bool ClearPlaneLink();
  HRESULT RecomputeAndPush();

  QorBaseUnknown_WR m_owner;
};
