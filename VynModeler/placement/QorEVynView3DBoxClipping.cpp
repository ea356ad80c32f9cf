/*
 * Serves clipping calls made on a view, an instance or a capture by handing them to the core view
 * feature behind it. The interface methods share one path: Target looks up the feature and asks it
 * for the interface in question, then the call goes on with its arguments unchanged and its result
 * comes back as it is. Nothing is kept between calls except m_coreViewFeature, the weak reference
 * handed to the lookup. The operations inherited from the adapter reach the same feature through
 * GetClippingOwner.
 */
#include "placement/QorEVynView3DBoxClipping.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynCoreViewFeatureLookup.h"

// The strings are the object types that carry this extension; a type left out of the list would
// not get the interfaces registered below from this class. An interface also needs its own
// registration line: overriding its methods is not enough for a query on such an object to arrive
// here.
QOR_IMPLEMENT_CLASS(QorEVynView3DBoxClipping, TypeOfClass_DataExtension, QorVynView3DClippingAdapter, "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance",
                    "PCCMemVYNCapture", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIZeb3DClipping, QorEVynView3DBoxClipping)
VYN_REGISTER_TIE(QorIZeb3DBoxClipping, QorEVynView3DBoxClipping)
VYN_REGISTER_TIE(QorIZeb3DClippingObservable, QorEVynView3DBoxClipping)
VYN_REGISTER_TIE(QorIZeb3DClippingPrivate, QorEVynView3DBoxClipping)
VYN_REGISTER_TIE(QorIZebBreakoutClippingManager, QorEVynView3DBoxClipping)
VYN_REGISTER_TIE(QorIZebBreakoutModificationSender, QorEVynView3DBoxClipping)

QorEVynView3DBoxClipping::QorEVynView3DBoxClipping() = default;
QorEVynView3DBoxClipping::~QorEVynView3DBoxClipping() = default;

// The handle type chooses the interface: Target<QorIZeb3DBoxClipping_var>() builds that handle
// from the feature found, and it is null both when there is no feature and when the feature lacks
// the interface. The null is reported here once, so callers only test the handle and pick their
// own failure value. The definition can stay in this source file since the private template is
// instantiated only by the methods below.
template <class Handle>
Handle QorEVynView3DBoxClipping::Target() {
  Handle target(QorVynCoreViewFeatureLookup::Find(this, m_coreViewFeature));
  if (VYN_NULL(target, "NULL handler")) return Handle();
  return target;
}

// Same lookup as Target, but it stops at the base handle: a feature that lacks a given clipping
// interface is still returned, where Target would answer null for that interface.
QorBaseUnknown_var QorEVynView3DBoxClipping::GetClippingOwner() {
  QorBaseUnknown_var feature = QorVynCoreViewFeatureLookup::Find(this, m_coreViewFeature);
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  return feature;
}

// ---- QorIZeb3DBoxClipping ---------------------------------------------------------------------------

HRESULT QorEVynView3DBoxClipping::SetBoxObject(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2,
                                               const QorMathPoint& iCorner3, const QorMathPoint& iCorner4,
                                               const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& iType) {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  // Target has already reported the null, so there is no second check; the code tells the caller
  // that no corner was passed on.
  if (!target) return E_UNEXPECTED;
  return target->SetBoxObject(iCorner1, iCorner2, iCorner3, iCorner4, iType);
}

// The four corners and the type are filled by the feature alone. On the E_UNEXPECTED exit they
// keep whatever the caller had put in them, so the result has to be tested before they are read.
HRESULT QorEVynView3DBoxClipping::GetBoxObject(QorMathPoint& oCorner1, QorMathPoint& oCorner2, QorMathPoint& oCorner3,
                                               QorMathPoint& oCorner4,
                                               QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& oType) {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  if (!target) return E_UNEXPECTED;
  return target->GetBoxObject(oCorner1, oCorner2, oCorner3, oCorner4, oType);
}

HRESULT QorEVynView3DBoxClipping::SetBoxActivation(unsigned char iActive) {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  if (!target) return E_UNEXPECTED;
  return target->SetBoxActivation(iActive);
}

unsigned char QorEVynView3DBoxClipping::GetBoxActivation() {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  // 0 covers two cases, a box the feature reports as inactive and a feature that cannot be
  // reached; only the check reported by Target tells them apart.
  if (!target) return 0;
  return target->GetBoxActivation();
}

unsigned char QorEVynView3DBoxClipping::IsBoxClippingAvailable() {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  if (!target) return 0;
  return target->IsBoxClippingAvailable();
}

bool QorEVynView3DBoxClipping::HasBoxObject() {
  QorIZeb3DBoxClipping_var target = Target<QorIZeb3DBoxClipping_var>();
  // False also when there is no feature to ask, a state in which GetBoxObject would answer
  // E_UNEXPECTED.
  if (!target) return false;
  return target->HasBoxObject();
}

// ---- QorIZeb3DClippingObservable ----------------------------------------------------------------------

HRESULT QorEVynView3DBoxClipping::AddObserver(const QorIZeb3DClippingObserver_var& iObserver) {
  QorIZeb3DClippingObservable_var target = Target<QorIZeb3DClippingObservable_var>();
  if (!target) return E_UNEXPECTED;
  // The observer is added to the feature, not to this extension, so it has to be taken off the
  // feature too; RemoveObserver gets there by the same lookup.
  return target->AddObserver(iObserver);
}

HRESULT QorEVynView3DBoxClipping::RemoveObserver(const QorIZeb3DClippingObserver_var& iObserver) {
  QorIZeb3DClippingObservable_var target = Target<QorIZeb3DClippingObservable_var>();
  if (!target) return E_UNEXPECTED;
  return target->RemoveObserver(iObserver);
}

// ---- QorIZeb3DClippingPrivate -------------------------------------------------------------------------

HRESULT QorEVynView3DBoxClipping::GetSpaceObjectDescription(int iIndex, QorBaseUnknown_var& oDescription) {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  // iIndex is not range-checked here: the feature receives it as given, and its result is the only
  // answer about a bad index.
  return target->GetSpaceObjectDescription(iIndex, oDescription);
}

HRESULT QorEVynView3DBoxClipping::SetVolumeResultErrorStatus(int iIndex, int iStatus, int iDetail) {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->SetVolumeResultErrorStatus(iIndex, iStatus, iDetail);
}

HRESULT QorEVynView3DBoxClipping::GetRootProduct(QorBaseUnknown_var& oRootProduct) {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->GetRootProduct(oRootProduct);
}

HRESULT QorEVynView3DBoxClipping::SetMasterObj(const QorBaseUnknown_var& iMaster) {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->SetMasterObj(iMaster);
}

HRESULT QorEVynView3DBoxClipping::IsolateFromVolumeLink() {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->IsolateFromVolumeLink();
}

// The answer is carried by the HRESULT itself, so E_UNEXPECTED from here means that the question
// could not be put to the feature, not that the clipping is still linked.
HRESULT QorEVynView3DBoxClipping::IsIsolatedFromVolumeLink() {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->IsIsolatedFromVolumeLink();
}

HRESULT QorEVynView3DBoxClipping::RemoveAllVolumeResults() {
  QorIZeb3DClippingPrivate_var target = Target<QorIZeb3DClippingPrivate_var>();
  if (!target) return E_UNEXPECTED;
  return target->RemoveAllVolumeResults();
}

// ---- QorIZebBreakoutClippingManager -----------------------------------------------------------------

QorIZebBreakoutDescription_var QorEVynView3DBoxClipping::CreateBreakout(const QorMathPlane& iPlane,
                                                                        const QorListPtrQorMathPoint2D& iProfile) {
  QorIZebBreakoutClippingManager_var target = Target<QorIZebBreakoutClippingManager_var>();
  // This operation returns a handle and no code, so a failure shows only as a null handle. Test it
  // before calling AddBreakout, which passes its argument on without looking at it.
  if (!target) return QorIZebBreakoutDescription_var();
  return target->CreateBreakout(iPlane, iProfile);
}

HRESULT QorEVynView3DBoxClipping::AddBreakout(const QorIZebBreakoutDescription_var& iBreakout) {
  QorIZebBreakoutClippingManager_var target = Target<QorIZebBreakoutClippingManager_var>();
  if (!target) return E_UNEXPECTED;
  return target->AddBreakout(iBreakout);
}

HRESULT QorEVynView3DBoxClipping::RemoveBreakout(const QorIZebBreakoutDescription_var& iBreakout) {
  QorIZebBreakoutClippingManager_var target = Target<QorIZebBreakoutClippingManager_var>();
  if (!target) return E_UNEXPECTED;
  return target->RemoveBreakout(iBreakout);
}

// The list is not emptied here: on the E_UNEXPECTED exit it still holds what the caller passed in.
HRESULT QorEVynView3DBoxClipping::GetBreakoutDescriptions(QorListValQorBaseUnknown_var& oBreakouts) {
  QorIZebBreakoutClippingManager_var target = Target<QorIZebBreakoutClippingManager_var>();
  if (!target) return E_UNEXPECTED;
  return target->GetBreakoutDescriptions(oBreakouts);
}

unsigned char QorEVynView3DBoxClipping::IsBreakoutAvailable() {
  QorIZebBreakoutClippingManager_var target = Target<QorIZebBreakoutClippingManager_var>();
  if (!target) return 0;
  return target->IsBreakoutAvailable();
}

// ---- QorIZebBreakoutModificationSender --------------------------------------------------------------

HRESULT QorEVynView3DBoxClipping::FireBreakoutModifEvent() {
  QorIZebBreakoutModificationSender_var target = Target<QorIZebBreakoutModificationSender_var>();
  if (!target) return E_UNEXPECTED;
  // The feature is the sender of the event; this object only relays the request and the result.
  return target->FireBreakoutModifEvent();
}
