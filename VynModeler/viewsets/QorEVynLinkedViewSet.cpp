/*
 * Ties a follower capture to the primary view set of another capture through one external link
 * attribute, and writes the follower's 3D matrix from it. Linking resolves the given target to a
 * primary view set and the representation instance holding it, puts both in a descriptor, stores
 * the link made from that descriptor, then places the follower. Reading goes the other way:
 * attribute, descriptor, bound object, primary view set, capture. The platform's synchronisation
 * enters through a stateless extension that forwards to the tied object, where a matching key
 * triggers a new placement. The link lives in the feature's attribute and is read again on each
 * call.
 */
#include "viewsets/QorEVynLinkedViewSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

#include "LifeCycleObject.h"
#include "QorIPLMComponent.h"
#include "QorIPLMNavReference.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynView.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorOsmExternalServices.h"
#include "QorOsmFeatureRemoval.h"
#include "QorSpecLinkServices.h"
#include "QorZebPLMComponentsToolbox.h"
#include "interfaces/QorIVynPrimaryViewSet.h"

QOR_IMPLEMENT_CLASS(QorEVynLinkedViewSet, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter, "VynLinkedViewSet")
VYN_REGISTER_TIE(QorIVynLinkedViewSet, QorEVynLinkedViewSet)
VYN_REGISTER_TIE(LifeCycleObject, QorEVynLinkedViewSet)

QOR_IMPLEMENT_CLASS(QorEVynLinkedViewSetSynchronizeExternal, TypeOfClass_StatelessExtension, QorISynchronizeExternal,
                    "VynLinkedViewSet")
VYN_REGISTER_BOA(QorISynchronizeExternal, QorEVynLinkedViewSetSynchronizeExternal)

namespace {
/// The external link of a linked view set to the primary view set it follows.
const QorUnicodeString kViewSetLink("VYNViewSetLink");
/// The statuses of the platform's link synchronisation that call for a refresh.
constexpr int kSynchronizeNow = 0;
// Also the start value in SynchronizeLink, so a status that is not filled in leads to a refresh.
constexpr int kSynchronizeUnknown = 4;

/// The reference an aggregated representation instance belongs to; null (logged) when unreadable.
QorBaseUnknown_var AggregatingReferenceOf(const QorIPLMNavRepInstance_var& iInstance) {
  // The raw pointer is counted for the caller. The handle is built before the release, so the
  // reference stays held while it is checked and returned.
  QorIPLMNavReference* father = nullptr;
  HRESULT hr = iInstance->GetAggregatingReference(&father);
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(father));
  if (father) father->Release();
  if (VYN_FAILED_HR(hr, "") || VYN_NULL(handle, "NULL handler")) return QorBaseUnknown_var();
  return handle;
}
}  // namespace

QorEVynLinkedViewSet::QorEVynLinkedViewSet() = default;
QorEVynLinkedViewSet::~QorEVynLinkedViewSet() = default;

// ---- the link ---------------------------------------------------------------------------------------

bool QorEVynLinkedViewSet::IsLinkSet() {
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return false;
  QorISpecAttrKey_var key = access->GetAttrKey(kViewSetLink);
  if (VYN_NULL(key, "NULL handler")) return false;
  // A key alone does not mean a link: the attribute must be present and must also hold a value.
  return access->HasAttribute(key) && access->IsValuated(key);
}

HRESULT QorEVynLinkedViewSet::GetLinkDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) {
  oDescriptor = nullptr;
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  // IsLinkSet answers false both for a missing key and for an empty attribute. Checking the key
  // here first keeps a missing key an error instead of letting it pass as "nothing linked".
  if (VYN_NULL(access->GetAttrKey(kViewSetLink), "NULL handler")) return E_UNEXPECTED;
  if (!IsLinkSet()) return S_FALSE;
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  const HRESULT hr = QorSpecLinkServices::GetVODescriptor(GetImpl(), kViewSetLink, 1, descriptor, 1);
  // S_FALSE is a success code, so a FAILED test would not separate it from S_OK; it is picked out
  // before the other codes become E_FAIL.
  if (hr == S_FALSE) return S_FALSE;
  if (hr != S_OK) return E_FAIL;
  if (VYN_NULL(descriptor, "NULL handler")) return E_UNEXPECTED;
  oDescriptor = descriptor;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::GetLinkedPrimaryViewSet(QorBaseUnknown_var& oPrimaryViewSet) {
  oPrimaryViewSet = nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  // An error while reading the descriptor also comes out as S_FALSE; E_UNEXPECTED is kept for a
  // descriptor that was obtained but leads to no primary view set.
  if (GetLinkDescriptor(descriptor) != S_OK || !descriptor) return S_FALSE;
  QorBaseUnknown_var bound;
  descriptor->GetTargetObject(IID_QorBaseUnknown, bound);
  if (!bound) return E_UNEXPECTED;
  QorIVynPrimaryViewSet_var primary(QorBaseUnknown_var(bound->GetImpl()));
  if (!primary) return E_UNEXPECTED;
  oPrimaryViewSet = QorBaseUnknown_var(primary);
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::GetLinkedCapture(QorIVynCapture_var& oCapture) {
  oCapture = nullptr;
  QorBaseUnknown_var linked;
  // Any status but S_OK becomes S_FALSE here, the E_UNEXPECTED of an unusable target included.
  // E_UNEXPECTED from this method therefore means that the primary view set was reached but did
  // not give its capture.
  if (GetLinkedPrimaryViewSet(linked) != S_OK || !linked) return S_FALSE;
  QorIVynCapture_var capture;
  if (VYN_FAILED_HR(QorIVynPrimaryViewSet_var(linked)->GetCapture(capture), "")) return E_UNEXPECTED;
  oCapture = capture;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::GetPrimaryViewSet(QorISpecObject_var& oPrimaryViewSet) {
  oPrimaryViewSet = nullptr;
  QorBaseUnknown_var linked;
  if (GetLinkedPrimaryViewSet(linked) != S_OK || !linked) return S_FALSE;
  oPrimaryViewSet = QorISpecObject_var(linked);
  return S_OK;
}

// Works in two stages: find the primary view set, directly or through the "MainViewSet" attribute
// of a view, then find the one instance of the representation that contains it. Both outputs stay
// null until both stages have succeeded, so a caller never sees half a result.
HRESULT QorEVynLinkedViewSet::ResolveTarget(const QorBaseUnknown_var& iTarget, QorBaseUnknown_var& oPrimaryViewSet,
                                            QorBaseUnknown_var& oRepInstance) {
  oPrimaryViewSet = nullptr;
  oRepInstance = nullptr;
  if (!iTarget) return E_UNEXPECTED;
  QorBaseUnknown_var primary;
  if (QorIVynPrimaryViewSet_var{iTarget}) {
    primary = iTarget;
  } else {
    QorIPLMNavRepInstance_var designatedInstance;
    // A descriptor serves only to reach its representation instance. The primary view set is then
    // read from the view that aggregates this instance, not taken from the descriptor.
    if (PLMIOmbVirtualObjectDescriptor_var descriptor{iTarget}) {
      QorBaseUnknown_var designated;
      if (FAILED(descriptor->GetTargetObject(IID_QorBaseUnknown, designated))) return E_UNEXPECTED;
      designatedInstance = QorIPLMNavRepInstance_var(designated);
      if (!designatedInstance) return E_UNEXPECTED;
    }
    // The view behind the target: a capture instance's capture, a representation instance's
    // aggregating reference, or the target itself.
    QorBaseUnknown_var behind = iTarget;
    // The instance test comes first, so a target that answers QorIVynPLMInstance is followed
    // through its reference. A null result from either branch is caught by the featAccess check
    // below.
    if (QorIVynPLMInstance_var instance{iTarget}) {
      behind = instance->GetReference();
    } else if (designatedInstance) {
      behind = AggregatingReferenceOf(designatedInstance);
    }
    QorIVynView_var view(behind);
    QorIVynCoreViewFeatAccess_var featAccess(view);
    if (!featAccess) return E_UNEXPECTED;
    QorISpecAttrAccess_var holder(featAccess->GetCoreViewFeature());
    if (!holder) return E_UNEXPECTED;
    QorISpecAttrKey_var key = holder->GetAttrKey(VynName_MainViewSet);
    if (!key) return E_UNEXPECTED;
    // An empty attribute is the ordinary case of a view without a primary view set, so it has its
    // own code, apart from the E_UNEXPECTED of a broken structure.
    if (!holder->IsValuated(key)) return kNoPrimaryViewSetToFollow;
    primary = QorBaseUnknown_var(holder->GetSpecObject(key, 0));
    if (!QorIVynPrimaryViewSet_var{primary}) return E_UNEXPECTED;
  }
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(primary));
  if (!representation) return E_UNEXPECTED;
  QorListPtrQorIPLMNavRepInstance instances;
  const HRESULT hr = representation->ListRepInstances(instances);
  VYN_FAILED_HR(hr, "");
  QorBaseUnknown_var single;
  // Exactly one instance is required, because the link must name the instance that holds the view
  // set. With two instances, Size() is 2, single stays null and the answer is E_UNEXPECTED. The
  // list counts from 1.
  if (SUCCEEDED(hr) && instances.Size() == 1) single = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(instances[1]));
  // The listed pointers are counted, so each is released, also when the list was refused; the
  // handle taken above keeps its own reference.
  for (auto* entry : instances)
    if (entry) entry->Release();
  if (!single) return E_UNEXPECTED;
  oPrimaryViewSet = primary;
  oRepInstance = single;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::LinkToPrimaryViewSet(const QorBaseUnknown_var& iTarget) {
  if (VYN_NULL(iTarget, "NULL handler")) return E_UNEXPECTED;
  // An existing link is not replaced: RemoveLink must come first to follow another capture.
  if (IsLinkSet()) return kAlreadyLinked;
  QorBaseUnknown_var primary;
  QorBaseUnknown_var repInstance;
  const HRESULT resolved = ResolveTarget(iTarget, primary, repInstance);
  // Each failure of the resolution gets the same code here, so the finer codes of ResolveTarget do
  // not reach the caller.
  if (VYN_FALSE(SUCCEEDED(resolved) && primary && repInstance, "")) return kNoPrimaryViewSetToFollow;
  // A link to its own primary view set would make the capture follow itself.
  if (QorIVynCapture_var own, followed; SUCCEEDED(QorVynViewSetFeatAdapter::GetCapture(own, QorBaseUnknown_var())) &&
                                        SUCCEEDED(QorIVynPrimaryViewSet_var(primary)->GetCapture(followed)) && own &&
                                        followed && own->IsEqual(followed))
    return kNoPrimaryViewSetToFollow;

  PLMIOmbVirtualObjectDescriptor_var descriptor = CreateVirtualObjectDescriptor();
  if (!descriptor) return E_UNEXPECTED;
  QorIPLMComponent_var component(repInstance);
  if (VYN_NULL(component, "NULL handler")) return E_FAIL;
  QorListValQorBaseUnknown_var designated;
  // The instance goes in first, then the view set inside it. GetLinkedPrimaryViewSet later expects
  // the target object of this descriptor to be the view set.
  designated.Append(QorBaseUnknown_var(component));
  designated.Append(primary);
  if (VYN_FAILED_HR(descriptor->SetDesignatedObjects(designated), "")) return E_UNEXPECTED;
  // The descriptor has to be completed before the link is created from it.
  if (VYN_FAILED_HR(descriptor->CompleteDescriptor(), "")) return E_UNEXPECTED;

  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(kViewSetLink);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  if (!access->IsValuated(key)) {
    QorBaseUnknown_var link;
    QorOmbCuteUniversalLink::Create(descriptor, link);
    if (VYN_NULL(link, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(access->SetExternalObject(key, link, 0, 0), "")) return E_UNEXPECTED;
  }
  // The link must be stored by now: PlaceFollower reads it back from the attribute and would write
  // the identity if it found none.
  if (VYN_FAILED_HR(PlaceFollower(), "")) return E_UNEXPECTED;
  return S_OK;
}

// Only the attribute is cleared; the follower's 3D matrix is not touched here. It goes back to the
// identity when PlaceFollower next runs without a link.
HRESULT QorEVynLinkedViewSet::RemoveLink() {
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(kViewSetLink);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  if (access->IsValuated(key) && VYN_FAILED_HR(access->Unset(key), "")) return E_UNEXPECTED;
  return S_OK;
}

// ---- placement and synchronisation --------------------------------------------------------------------

HRESULT QorEVynLinkedViewSet::PlaceFollower() {
  QorMathTransformation transformation;  // the identity
  if (IsLinkSet()) {
    QorBaseUnknown_var linked;
    if (GetLinkedPrimaryViewSet(linked) != S_OK || !linked) return S_OK;  // the link leads nowhere: left in place
    const VynViewType type = static_cast<VynViewType>(GetCaptureViewType());
    // A follower of no projection type (auxiliary, isometric) has no face on the box: it stays where
    // it is, and its link is kept without a failure.
    if (!IsProjectionViewType(type)) return S_OK;
    if (VYN_FAILED_HR(QorIVynPrimaryViewSet_var(linked)->GetProjectionTransformation(type, transformation), ""))
      return E_UNEXPECTED;
  }
  // Reached in two cases only: no link, with the identity, or a projection type with the matrix of
  // the linked view set. The early S_OK returns above leave the stored matrix as it was.
  QorIVynView3DPositionPrivate_var position(GetFatherFeature());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Set3DMatrix(transformation), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::Synchronize(QorISpecAttrKey* iKey, int) {
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access(this);
  // A null access gives a null key, so the one check below covers both failures.
  QorISpecAttrKey_var own = access ? access->GetAttrKey(kViewSetLink) : QorISpecAttrKey_var();
  if (VYN_NULL(own, "NULL handler")) return E_UNEXPECTED;
  if (own->IsEqual(iKey) && VYN_FAILED_HR(PlaceFollower(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::SynchronizeLink() {
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  const HRESULT hr = GetLinkDescriptor(descriptor);
  // S_FALSE passes this test as a success with a null descriptor; the next line turns it into
  // S_OK, since having no link is no failure.
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (!descriptor) return S_OK;
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(kViewSetLink);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  int status = kSynchronizeUnknown;
  if (VYN_FAILED_HR(QorOsmExternalServices::SynchronizeStatus(status, access, key, 0), "")) return E_UNEXPECTED;
  // With another status, 1 for example, nothing is refreshed and the answer is still S_OK. The
  // follower is not placed directly here; that is done in Synchronize, when it is called with the
  // link's key.
  if ((status == kSynchronizeNow || status == kSynchronizeUnknown) &&
      VYN_FAILED_HR(QorOsmExternalServices::Synchronize(access, key, 0), ""))
    return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynLinkedViewSet::Remove(int iFlag) {
  if (iFlag != 0) return S_FALSE;
  // The link is cleared while the feature still exists, because clearing goes through the
  // feature's own attributes.
  RemoveLink();
  return QorOsmFeatureRemoval::RemoveFeature(GetImpl(), iFlag);
}

// ---- the platform's synchronisation ------------------------------------------------------------------

QorEVynLinkedViewSetSynchronizeExternal::QorEVynLinkedViewSetSynchronizeExternal() = default;
QorEVynLinkedViewSetSynchronizeExternal::~QorEVynLinkedViewSetSynchronizeExternal() = default;

HRESULT QorEVynLinkedViewSetSynchronizeExternal::Synchronize(QorISpecAttrKey* iKey, int iFlag) {
  // The extension holds no data, so it asks its own feature for the tied interface. The key is
  // passed on unchecked, as the tied method refuses a null one itself.
  QorIVynLinkedViewSet_var linked(this);
  if (VYN_NULL(linked, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(linked->Synchronize(iKey, iFlag), "")) return E_UNEXPECTED;
  return S_OK;
}
