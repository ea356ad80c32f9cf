/*
 * Ties a view to a plane chosen elsewhere and keeps the view's matrix in step with it. The starter
 * feature holds two attributes, a link to the plane and an inversion flag; a change to either
 * through this class ends in RecomputeAndPush, which has ComputeViewMatrix turn them into a matrix
 * and writes it on the owner's private position. The matrix is not kept here but computed afresh
 * each time, and m_owner is only a weak shortcut to the starter's father. The inversion can be
 * read or set only while a plane is linked, so SetPlane comes first.
 */
#include "placement/QorEVynViewAssocPlane.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynResultCodes.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynViewConnectSetting.h"

#include "LifeCycleObject.h"
#include "QorIBRepAccess.h"
#include "QorILinkableObject.h"
#include "QorIMBDView.h"
#include "QorIPLMNavEntityPosition.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorISpecObject.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCapture.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebPosition3D.h"
#include "QorIZebTolerancesManager.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorOsmExternalServices.h"
#include "QorOsmFeatureRemoval.h"
#include "QorPlane.h"
#include "QorSpecLinkServices.h"
#include "QorVynPlaneMatrixToolbox.h"
#include "QorWxnClippingToolbox.h"
#include "QorZebModifications.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebVisuEventsToolbox.h"

#include <cstdlib>
#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynViewAssocPlane, TypeOfClass_DataExtension, QorISynchronizeExternal,
                    "VynViewAssocPlanStarter")
VYN_REGISTER_BOA(QorISynchronizeExternal, QorEVynViewAssocPlane)
VYN_REGISTER_TIE(QorIVynViewAssocPlane, QorEVynViewAssocPlane)
VYN_REGISTER_TIE(LifeCycleObject, QorEVynViewAssocPlane)

namespace {
// The same kind that QorEVynView3DPosition uses to turn a matrix into a plane; keep the two equal
// so that both directions work with one tolerance.
constexpr int kPlaneTolerance = 3;
// Attributes are found by these strings, so they have to match the attribute names of the starter
// feature exactly.
const char kPlane[] = "Plane";
const char kPlaneInversion[] = "PlaneInversion";

QorVynSetting s_stabilization("VYN_PLANE_WITH_STABILIZATION");

/// Whether the target is a plane a view can follow: a 3D position, or a B-Rep element whose first
/// geometry is a plane (written to oPlane).
bool IsPlaneTarget(QorBaseUnknown* iTarget, QorMathPlane* oPlane = nullptr) {
  // A positioned target is accepted without reading its plane, and oPlane stays untouched;
  // ComputeViewMatrix gets that plane through ReadPositionedPlane instead.
  if (QorIZebPosition3D_var(iTarget)) return true;
  QorIBRepAccess_var brep(iTarget);
  if (!brep) return false;
  QorListValQorBaseUnknown_var geometries;
  if (FAILED(brep->ListGeometries(geometries)) || geometries.Size() == 0) return false;
  // These lists count from 1, so this is the first geometry. The others are not looked at, even if
  // one of them is a plane.
  QorPlane* plane = QorPlane::Of(geometries[1]);
  if (!plane) return false;
  if (oPlane) *oPlane = plane->GetMathPlane();
  return true;
}

/// The bound target of a descriptor (its base identity); null when none.
QorBaseUnknown_var BindTarget(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  QorBaseUnknown_var target;
  if (FAILED(iDescriptor->GetTargetObject(IID_QorBaseUnknown, target)) || !target) return QorBaseUnknown_var();
  return QorBaseUnknown_var(target->GetImpl());
}

/// The PLM components of the descriptor's path, root first.
HRESULT ListPathComponents(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor,
                           QorListValQorBaseUnknown_var& oComponents) {
  oComponents.RemoveAll();
  QorBaseUnknown_var root, leaf;
  QorListValQorBaseUnknown_var intermediates;
  if (FAILED(iDescriptor->GetRootComponent(root)) || !root) return E_FAIL;
  if (FAILED(iDescriptor->ListIntermediateComponents(intermediates))) return E_FAIL;
  if (FAILED(iDescriptor->GetLeafComponent(leaf)) || !leaf) return E_FAIL;
  oComponents.Append(root);
  for (int i = 1; i <= intermediates.Size(); ++i) oComponents.Append(intermediates[i]);
  // A path of a single component gives it as both root and leaf. It must be listed once, or
  // ComputeViewMatrix would apply its placement twice. Root A, intermediate B and leaf C give A,
  // B, C; root and leaf both A give just A.
  if (leaf->GetImpl() != root->GetImpl()) oComponents.Append(leaf);
  return S_OK;
}
/// The plane a positioned target gives (left as it is when it gives none), and the selector of a
/// plane held by an MBD view (1; else left as it is). E_UNEXPECTED after a check.
HRESULT ReadPositionedPlane(const QorIZebPosition3D_var& iPosition,
                            const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, QorMathPlane& ioPlane,
                            int& ioSelector) {
  QorMathPlane* given = nullptr;
  if (FAILED(iPosition->GetPlane(given))) {
    // A failed call can still have allocated a plane, as QorEVynView3DPosition::GetPlane does, so
    // it is freed on this path too.
    delete given;
    return S_OK;
  }
  std::unique_ptr<QorMathPlane> owned(given);
  QorBaseUnknown_var repInstance;
  iDescriptor->GetRepInstance(repInstance);
  if (QorIPLMNavRepInstance_var holder{repInstance}) {
    QorIPLMNavReference* father = nullptr;
    HRESULT got = holder->GetAggregatingReference(&father);
    QorBaseUnknown_var aggregating(father);
    // The handle holds its own reference by now, so the one that came with the raw pointer is
    // given back. Releasing before the handle is built could destroy the object.
    if (father) father->Release();
    if (VYN_FAILED_HR(got, "")) return E_UNEXPECTED;
    if (QorIMBDView_var(aggregating)) ioSelector = 1;
  }
  if (VYN_NULL(owned, "NULL handler")) return E_UNEXPECTED;
  ioPlane = *owned;
  return S_OK;
}

}  // namespace

QorBaseUnknown_var GetBaseUnknownVar(QorBaseUnknown* iObject) {
  if (!iObject) return QorBaseUnknown_var();
  QorBaseUnknown* base = QorQueryInterface<QorBaseUnknown>(iObject);
  if (!base) return QorBaseUnknown_var();
  QorBaseUnknown_var handle(base);
  // The query returns a counted pointer and the handle adds its own count; without this release
  // the object would never be freed.
  base->Release();
  return handle;
}

QorEVynViewAssocPlane::QorEVynViewAssocPlane() = default;
QorEVynViewAssocPlane::~QorEVynViewAssocPlane() = default;

QorBaseUnknown_var QorEVynViewAssocPlane::Owner() {
  if (QorBaseUnknown_var owner = m_owner.Get()) return owner;
  QorISpecObject_var starter(GetImpl());
  if (VYN_NULL(starter, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var father = starter->GetFather();
  // A missing father is not reported as a check, since HasView turns this null into its ordinary
  // negative answer.
  if (!father) return QorBaseUnknown_var();
  m_owner = father->GetImpl();
  return QorBaseUnknown_var(father->GetImpl());
}

QorBaseUnknown_var QorEVynViewAssocPlane::ViewOfStarter() {
  QorBaseUnknown_var representation = QorZebPLMComponentsToolbox::GetPLMRepresentation(QorBaseUnknown_var(GetImpl()));
  QorIPLMNavRepReference_var repReference(representation);
  if (VYN_NULL(repReference, "NULL handler")) return QorBaseUnknown_var();
  QorListPtrQorIPLMNavRepInstance instances;
  HRESULT hr = repReference->ListRepInstances(instances);
  QorIPLMNavRepInstance_var single;
  // The representation must have exactly one instance: with none or several, no single view can be
  // named and the result is null. The handle takes the instance before the loop below releases the
  // pointers of the list.
  if (SUCCEEDED(hr) && instances.Size() == 1) single = instances[1];
  for (int i = 1; i <= instances.Size(); ++i)
    if (instances[i]) instances[i]->Release();
  if (VYN_NULL(single, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavReference* father = nullptr;
  hr = single->GetAggregatingReference(&father);
  QorBaseUnknown_var aggregating(father);
  if (father) father->Release();
  if (VYN_FAILED_HR(hr, "")) return QorBaseUnknown_var();
  QorIVynView_var view(aggregating);
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  return QorBaseUnknown_var(view);
}

bool QorEVynViewAssocPlane::PlaneLink(QorISpecAttrAccess_var& oAccess, QorISpecAttrKey_var& oKey) {
  oAccess = QorISpecAttrAccess_var(GetImpl());
  // A null access gives a null key, so the one test that follows covers both.
  oKey = oAccess ? oAccess->GetAttrKey(kPlane) : QorISpecAttrKey_var();
  if (VYN_NULL(oKey, "NULL handler")) return false;
  return true;
}

bool QorEVynViewAssocPlane::HasPlaneLink() {
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return false;
  return access->IsValuated(key) != 0;
}

bool QorEVynViewAssocPlane::ClearPlaneLink() {
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return false;
  // A link that is not there counts as cleared, which lets SetPlane use this method for a first
  // plane as well as for a replacement.
  if (!access->IsValuated(key)) return true;
  if (VYN_FAILED_HR(access->UnsetExternalObject(key, 0), "")) return false;
  return true;
}

HRESULT QorEVynViewAssocPlane::GetViewPositionReferenceId(QorIAdpPLMIdentificator_var& oId) {
  QorIVynView3DPositionPrivate_var priv(Owner());
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  return priv->GetPositionReferenceId(oId);
}

HRESULT QorEVynViewAssocPlane::GetPlane(PLMIOmbVirtualObjectDescriptor_var& oPlane, unsigned char iResolve) {
  oPlane = nullptr;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return E_UNEXPECTED;
  if (!access->IsValuated(key)) return S_FALSE;
  // With iResolve the linked object is fetched first, and one that cannot be reached gives
  // S_FALSE. Without it this test is skipped and the descriptor lookup alone decides, which is how
  // the matrix computation and SynchronizePlane call it.
  if (iResolve) {
    QorBaseUnknown_var object;
    HRESULT hr = access->GetExternalObject(key, object, 0);
    QorILinkableObject_var linkable(object);
    if (FAILED(hr) || !linkable) {
      if (SUCCEEDED(hr)) VYN_NULL(linkable, "NULL handler");
      return S_FALSE;
    }
  }
  HRESULT found = QorSpecLinkServices::GetVODescriptor(GetImpl(), kPlane, 1, oPlane, 1, nullptr, nullptr);
  if (found == 0) {
    if (VYN_NULL(oPlane, "NULL handler")) return E_UNEXPECTED;
    return S_OK;
  }
  // The same answer weighs differently: once the object has been resolved, a missing descriptor is
  // reported as an error, otherwise it is a plain S_FALSE.
  if (found == 1) {
    oPlane = nullptr;
    if (iResolve) {
      VYN_FAILED_BOOL("");
      return E_UNEXPECTED;
    }
    return S_FALSE;
  }
  oPlane = nullptr;
  return E_FAIL;
}

HRESULT QorEVynViewAssocPlane::SetPlane(const PLMIOmbVirtualObjectDescriptor_var& iPlane) {
  if (VYN_NULL(iPlane, "")) return E_UNEXPECTED;
  // The tests on the target come before the link is touched. kPlaneTargetRefused, given without a
  // check, means that the chosen object cannot be followed; E_UNEXPECTED means that a step failed.
  if (FAILED(iPlane->CheckValidity())) return QorVynResult::kPlaneTargetRefused;
  QorBaseUnknown_var target = BindTarget(iPlane);
  if (!target) return QorVynResult::kPlaneTargetRefused;
  if (!IsPlaneTarget(target)) return QorVynResult::kPlaneTargetRefused;
  QorBaseUnknown_var rootComponent;
  if (VYN_FAILED_HR(iPlane->GetRootComponent(rootComponent), "") || VYN_NULL(rootComponent, "NULL handler"))
    return E_UNEXPECTED;
  QorBaseUnknown_var root = GetBaseUnknownVar(rootComponent);
  if (VYN_NULL(root, "NULL handler")) return E_UNEXPECTED;
  if (!QorIPLMNavReference_var(root)) return QorVynResult::kPlaneTargetRefused;
  // A root that is an MBD view, a supplemental geometry or an annotation set is accepted too, but
  // then the view's position reference is left as it was.
  const bool isProduct =
      !QorIMBDView_var(root) && !QorIVynSupplementalGeometry_var(root) && !QorIVynAnnotationSet_var(root);
  QorIAdpPLMIdentificator_var id = QorZebPLMComponentsToolbox::GetAdpId(root);
  if (VYN_NULL(id, "NULL handler")) return E_UNEXPECTED;

  // The new link is made before the old one goes: a failure leaves the view on its old plane.
  QorBaseUnknown_var link;
  QorOmbCuteUniversalLink::Create(iPlane, link, nullptr, nullptr, nullptr);
  if (VYN_NULL(link, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return E_UNEXPECTED;
  PLMIOmbVirtualObjectDescriptor_var previous;
  // The old descriptor has to be read while the old link is still set; the restore below has
  // nothing else to rebuild it from.
  if (access->IsValuated(key)) QorSpecLinkServices::GetVODescriptor(GetImpl(), kPlane, 1, previous, 1);
  if (!ClearPlaneLink()) return E_UNEXPECTED;
  if (VYN_FAILED_HR(access->SetExternalObject(key, link, 0, 0), "")) {
    // Puts the previous plane back through a new link made from the kept descriptor. The caller
    // still gets E_UNEXPECTED, and the view's matrix has not been touched yet.
    QorBaseUnknown_var oldLink;
    if (previous) QorOmbCuteUniversalLink::Create(previous, oldLink);
    if (oldLink) VYN_FAILED_HR(access->SetExternalObject(key, oldLink, 0, 0), "");
    return E_UNEXPECTED;
  }
  if (isProduct) {
    QorIVynView3DPositionPrivate_var priv(Owner());
    if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(priv->SetPositionReferenceId(id), "")) return E_UNEXPECTED;
  }
  // The inversion flag is not reset on the way, so a view inverted on its old plane is inverted on
  // the new one as well.
  if (VYN_FAILED_HR(RecomputeAndPush(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::RemovePlane() {
  const bool cleared = ClearPlaneLink();
  // Without a link ComputeViewMatrix answers a default transformation, so the view does not stay
  // where the plane had put it. If the link could not be cleared, the matrix is computed from that
  // link again.
  if (VYN_FAILED_HR(RecomputeAndPush(), "")) return E_UNEXPECTED;
  // A link that stays is no success, whatever the view's matrix now is.
  if (!cleared) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::ComputeViewMatrix(QorMathTransformation& oMatrix) {
  oMatrix = QorMathTransformation();
  if (!HasPlaneLink()) return S_OK;
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  HRESULT hr = GetPlane(descriptor, 0);
  if (VYN_FAILED_HR(hr, "") || VYN_NULL(descriptor, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var target = BindTarget(descriptor);
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  const unsigned char isCapture = QorIVynCapture_var(ViewOfStarter()) ? 1 : 0;
  QorIZebTolerancesManager_var tolerances(Owner());
  if (VYN_NULL(tolerances, "NULL handler")) return E_UNEXPECTED;
  const double tolerance = tolerances->GetTolerance(kPlaneTolerance);
  unsigned char inversion = 0;
  if (VYN_FAILED_HR(GetPlaneInversion(inversion), "")) return E_UNEXPECTED;

  QorMathPlane plane;
  int selector = -1;
  if (QorIZebPosition3D_var position{target}) {
    QorListVal<QorMathLine2D> lines;
    // A capture whose target is a sketch of exactly one line takes its matrix from the profile and
    // returns at once, so the tolerance, the stabilization and the path placements below do not
    // apply. A sketch with no line or with two goes on as an ordinary positioned target.
    if (isCapture && QorISpecObject_var(target) &&
        SUCCEEDED(QorWxnClippingToolbox::GetLinesFromSketchProfile(target, lines)) && lines.Size() == 1) {
      QorMathPlane unused;
      QorWxnClippingToolbox::GetMathTransfoFromProfile(target, QorBaseUnknown_var(), nullptr, inversion, oMatrix,
                                                       unused);
      return S_OK;
    }
    if (ReadPositionedPlane(position, descriptor, plane, selector) != S_OK) return E_UNEXPECTED;
  } else {
    IsPlaneTarget(target, &plane);
  }
  if (s_stabilization.IsOn()) {
    // Only the plane's normal and its distance from the origin count.
    const QorMathDirection normal = plane.GetNormal();
    // Moves the plane's origin to the point nearest the world origin. A plane through (3, 4, 5)
    // with normal (0, 0, 1) gets the origin (0, 0, 5), the same as any parallel plane at that
    // height, so sliding the target within its own plane does not move the view.
    plane = QorMathPlane(plane.Projection(QorMathPoint(0.0, 0.0, 0.0)), normal);
  }
  hr = QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(plane, tolerance, inversion, isCapture, selector, oMatrix);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var components;
  if (VYN_FAILED_HR(ListPathComponents(descriptor, components), "")) return E_UNEXPECTED;
  // Goes from leaf to root so that the matrix ends up in the root's frame: for the path A, B, C
  // the result is A * B * C * matrix. The order matters because these products do not commute. A
  // component without a position, or whose position cannot be read, is passed over.
  for (int i = components.Size(); i >= 1; --i) {
    QorIPLMNavEntityPosition_var positioned(components[i]);
    if (!positioned) continue;
    QorMathTransformation placement;
    if (SUCCEEDED(positioned->GetPosition(placement))) oMatrix = placement * oMatrix;
  }
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::RecomputeAndPush() {
  QorMathTransformation matrix;
  if (VYN_FAILED_HR(ComputeViewMatrix(matrix), "")) return E_UNEXPECTED;
  QorIVynView3DPositionPrivate_var priv(Owner());
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  // Written on the private side directly: the public Set3DMatrix answers S_FALSE for a view driven
  // by a starter and would write nothing.
  if (VYN_FAILED_HR(priv->Set3DMatrix(matrix), "")) return E_UNEXPECTED;
  // Only a capture is notified, and only while the setting is below 1. The notification comes
  // after the write, so a receiver that reads the matrix finds the new one.
  if (GetViewConnectSetting() < 1) {
    QorBaseUnknown_var view = ViewOfStarter();
    if (QorIVynCapture_var(view)) {
      QorBaseUnknown* capture = view->GetImpl();
      QorZebModifyMatrix3D modification(capture);
      QorZebVisuEventsToolbox::DispatchNotification(capture, modification);
    }
  }
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::GetPlaneInversion(unsigned char& oInvert) {
  // The flag has no meaning without a plane. oInvert is not written on this path, so test the
  // result first.
  if (!HasPlaneLink()) return QorVynResult::kNoPlaneLink;
  QorISpecAttrAccess_var access(GetImpl());
  QorISpecAttrKey_var key = access ? access->GetAttrKey(kPlaneInversion) : QorISpecAttrKey_var();
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  oInvert = 0;
  // An attribute that was never set reads as 0, not inverted, and a set one is reduced to 0 or 1.
  if (access->IsValuated(key)) oInvert = access->GetBoolean(key, 0) ? 1 : 0;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::SetPlaneInversion(unsigned char iInvert) {
  if (!HasPlaneLink()) return QorVynResult::kNoPlaneLink;
  unsigned char current = 0;
  if (VYN_FAILED_HR(GetPlaneInversion(current), "")) return E_UNEXPECTED;
  // An unchanged flag returns before the write, which spares the recomputation and the
  // notification to a capture.
  if (current == iInvert) return S_OK;
  QorISpecAttrAccess_var access(GetImpl());
  QorISpecAttrKey_var key = access ? access->GetAttrKey(kPlaneInversion) : QorISpecAttrKey_var();
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(access->SetBoolean(key, iInvert, 0), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(RecomputeAndPush(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::SynchronizePlane() {
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  if (VYN_FAILED_HR(GetPlane(descriptor, 0), "")) return E_UNEXPECTED;
  // S_FALSE is a success code, so a starter without a plane gets past the check above with a null
  // descriptor and is sorted out here.
  if (!descriptor) return S_FALSE;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return E_UNEXPECTED;
  int status = 4;
  if (VYN_FAILED_HR(QorOsmExternalServices::SynchronizeStatus(status, access, key, 0), "")) return E_UNEXPECTED;
  if (status != QorOsmExternalServices::kMustSynchronize) return S_FALSE;
  // The matrix is not recomputed by this method; that happens in Synchronize below, when it is
  // called with the key of the plane link.
  if (VYN_FAILED_HR(QorOsmExternalServices::Synchronize(access, key, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::Synchronize(QorISpecAttrKey* iKey, int) {
  if (VYN_NULL(iKey, "")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!PlaneLink(access, key)) return S_OK;
  // A key other than that of the plane link does not concern the matrix: it is answered with S_OK
  // and nothing is recomputed.
  if (!iKey->IsEqual(key.Get())) return S_OK;
  if (VYN_FAILED_HR(RecomputeAndPush(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewAssocPlane::Remove(int iFlag) {
  // Only flag 0 drops the link beforehand. The result is ignored, so a link that will not clear
  // does not stop the removal, and no matrix is pushed for a starter about to go.
  if (iFlag == 0) ClearPlaneLink();
  // The hook done, the feature is removed as every feature is.
  return QorOsmFeatureRemoval::RemoveFeature(GetImpl(), iFlag);
}

// Asks for the father only, not for the view found through the representation, so ViewOfStarter
// and its checks are not involved.
HRESULT QorEVynViewAssocPlane::HasView() { return Owner() ? S_OK : QorVynResult::kNoOwningView; }
