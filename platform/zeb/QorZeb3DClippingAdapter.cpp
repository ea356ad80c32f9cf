/*
 * Keeps the clipping of an owner (activation, side, sag, linked objects, box, breakouts and
 * observers) in a QorZeb3DClippingInfo feature stored as a component attribute on that owner, so
 * the adapter itself holds none of it. The methods reach it through FindClipping; plain getters
 * never create it and answer defaults when it is missing. A setter that finds its value unchanged
 * answers S_FALSE and tells no one; where observers are told of a change, it has been stored
 * first. Linked objects, master and observers are held by references that may go null, breakouts
 * by counted handles.
 */
#include "QorZeb3DClippingAdapter.h"

#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"

#include <cmath>
#include <functional>
#include <vector>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZeb3DClippingAdapter, TypeOfClass_Implementation, QorIZeb3DClipping, "QorNull")

QorFailureSwitch QorZeb3DClippingTestSwitches::SetActivation("QorZeb3DClipping::SetActivation");
QorFailureSwitch QorZeb3DClippingTestSwitches::AddSpaceObjectLink("QorZeb3DClipping::AddSpaceObjectLink");
QorFailureSwitch QorZeb3DClippingTestSwitches::SetBoxObject("QorZeb3DClipping::SetBoxObject");
QorFailureSwitch QorZeb3DClippingTestSwitches::SetBoxActivation("QorZeb3DClipping::SetBoxActivation");
QorFailureSwitch QorZeb3DClippingTestSwitches::SetVolumeResultErrorStatus(
    "QorZeb3DClipping::SetVolumeResultErrorStatus");
QorFailureSwitch QorZeb3DClippingTestSwitches::SetMasterObj("QorZeb3DClipping::SetMasterObj");
QorFailureSwitch QorZeb3DClippingTestSwitches::IsolateFromVolumeLink("QorZeb3DClipping::IsolateFromVolumeLink");
QorFailureSwitch QorZeb3DClippingTestSwitches::RemoveAllVolumeResults("QorZeb3DClipping::RemoveAllVolumeResults");
QorFailureSwitch QorZeb3DClippingTestSwitches::AddObserver("QorZeb3DClipping::AddObserver");
QorFailureSwitch QorZeb3DClippingTestSwitches::RemoveObserver("QorZeb3DClipping::RemoveObserver");
QorFailureSwitch QorZeb3DClippingTestSwitches::AddBreakout("QorZeb3DClipping::AddBreakout");
QorFailureSwitch QorZeb3DClippingTestSwitches::RemoveBreakout("QorZeb3DClipping::RemoveBreakout");
QorFailureSwitch QorZeb3DClippingTestSwitches::FireBreakoutModifEvent("QorZeb3DClipping::FireBreakoutModifEvent");

// A new switch must be added to this list too, or it would stay set after a reset and make later
// calls fail.
void QorZeb3DClippingTestSwitches::ResetAll() {
  for (QorFailureSwitch* s :
       {&SetActivation, &AddSpaceObjectLink, &SetBoxObject, &SetBoxActivation, &SetVolumeResultErrorStatus,
        &SetMasterObj, &IsolateFromVolumeLink, &RemoveAllVolumeResults, &AddObserver, &RemoveObserver, &AddBreakout,
        &RemoveBreakout, &FireBreakoutModifEvent})
    s->Reset();
}

// ---- breakout descriptions --------------------------------------------------------------------------

/// A breakout: its plane and its closed profile (copied points).
class QorZebBreakoutDescription : public QorIZebBreakoutDescription {
  QOR_DECLARE_CLASS(QorZebBreakoutDescription)
 public:
  HRESULT GetBreakoutPlane(QorMathPlane& oPlane) override {
    oPlane = m_plane;
    return S_OK;
  }
  int GetProfilePointCount() override { return static_cast<int>(m_profile.size()); }
  HRESULT GetProfilePoint(int iIndex, QorMathPoint2D& oPoint) override {
    // Profile points are numbered from 1; an index of 0 or above the count leaves oPoint
    // untouched.
    if (iIndex < 1 || iIndex > GetProfilePointCount()) return E_INVALIDARG;
    oPoint = m_profile[static_cast<std::size_t>(iIndex - 1)];
    return S_OK;
  }

  // Both members are filled by CreateBreakout before the handle is given out, and no method of
  // this class changes them afterwards.
  QorMathPlane m_plane;
  std::vector<QorMathPoint2D> m_profile;
};
QOR_IMPLEMENT_CLASS(QorZebBreakoutDescription, TypeOfClass_Implementation, QorIZebBreakoutDescription, "QorNull")

// ---- the clipping kept by its owner -----------------------------------------------------------------

namespace {

/// One space object linked by reference, with the status of its volume result.
struct QorZebSpaceObjectLink {
  // The reference does not keep the object alive. When the object goes, the link stays in the list
  // and keeps its number, and Get answers null.
  QorBaseUnknown_WR object;
  // Status and detail are both 0 for a new link, and the methods that clear volume results bring
  // them back to 0.
  int status = 0;
  int detail = 0;
};

}  // namespace

/// The feature that keeps one owner's clipping.
class QorZeb3DClippingInfo : public QorFeatObject {
 public:
  // The initial values here must agree with what the getters answer when the owner has no
  // clipping: inactive, inside 1, sag 0, box and breakout available. Otherwise the mere creation
  // of the clipping would change what a reader sees.
  unsigned char active = 0;
  unsigned char inside = 1;
  double sag = 0.0;
  // Callers number the links from 1, so link n is element n - 1. Links whose object is gone still
  // count.
  std::vector<QorZebSpaceObjectLink> links;
  // The first corner is the common one, and ValidBox measures the three edges from it. The corners
  // mean something only while boxType is not QorZeb3DBoxUndefined.
  QorMathPoint corners[4];
  QorIZeb3DBoxClipping::QorZeb3DBoxClippingType boxType = QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
  unsigned char boxActive = 0;
  unsigned char boxAvailable = 1;
  unsigned char breakoutAvailable = 1;
  QorBaseUnknown_WR master;
  bool isolated = false;
  std::vector<QorBaseUnknown_WR> observers;
  std::vector<QorIZebBreakoutDescription_var> breakouts;

  /// The live observers at the time of the call (an observer may remove itself while told).
  std::vector<QorIZeb3DClippingObserver_var> LiveObservers() {
    std::vector<QorBaseUnknown_WR> alive;
    std::vector<QorIZeb3DClippingObserver_var> result;
    for (const QorBaseUnknown_WR& known : observers) {
      // An observer is dropped when its object is gone, and also when that object does not answer
      // the observer interface.
      QorIZeb3DClippingObserver_var observer(known.Get());
      if (!observer) continue;
      alive.push_back(known);
      result.push_back(observer);
    }
    // The call also prunes the stored list. The handles in the result keep the observers alive
    // until the caller has finished with them.
    observers.swap(alive);
    return result;
  }
  // Answers the position from 0, or -1 when absent. It compares implementations, so it finds an
  // observer whichever of its interfaces was used to register it.
  int FindObserver(QorBaseUnknown* iImpl) const {
    for (std::size_t i = 0; i < observers.size(); ++i)
      if (QorBaseUnknown_var known = observers[i].Get(); known && known->GetImpl() == iImpl) return static_cast<int>(i);
    return -1;
  }
  bool ValidIndex(int iIndex) const { return iIndex >= 1 && iIndex <= static_cast<int>(links.size()); }
  // The index must have passed ValidIndex, as there is no check here. The reference ends when a
  // link is added or removed.
  QorZebSpaceObjectLink& Link(int iIndex) { return links[static_cast<std::size_t>(iIndex - 1)]; }
};

namespace {

/// The clipping of an owner under a name, held for the duration of a call.
struct QorZebClippingAccess {
  // Set even when no clipping is found, which lets callers tell "no owner" (E_FAIL) from "nothing
  // stored yet" (a default or S_FALSE).
  QorBaseUnknown_var owner;
  QorBaseUnknown_var holder;  // keeps the info alive while it is used
  QorZeb3DClippingInfo* info = nullptr;
};

/// Finds the owner's clipping; makes it when asked and missing. info stays null when the owner has
/// none (or cannot keep one).
QorZebClippingAccess FindClipping(QorBaseUnknown* iOwner, const char* iName, bool iCreate) {
  QorZebClippingAccess found;
  found.owner = iOwner;
  if (!iOwner || !iName || !*iName) return found;
  QorSpecAttrKind kind;
  // There are three cases. A name that is not yet an attribute is declared, but only when creation
  // is asked for. An attribute of another kind is left alone and nothing is found. A component
  // attribute goes on to the lookup below.
  if (!QorFeatAttributes::KindOf(iOwner, iName, kind)) {
    if (!iCreate || FAILED(QorFeatAttributes::DeclareOn(iOwner, iName, QorSpecAttrKind::Component))) return found;
  } else if (kind != QorSpecAttrKind::Component) {
    return found;
  }
  QorISpecAttrAccess_var access(iOwner);
  QorISpecAttrKey_var key = access ? access->GetAttrKey(iName) : QorISpecAttrKey_var();
  if (!key) return found;
  if (QorISpecObject_var held = access->GetSpecObject(key, 0)) {
    // If the attribute holds some other component, the cast gives null and info stays null. That
    // component is not replaced, even when creation was asked for.
    found.info = dynamic_cast<QorZeb3DClippingInfo*>(QorFeatObject::Of(held));
    if (found.info) found.holder = held->GetImpl();
    return found;
  }
  if (!iCreate) return found;
  auto* info = new QorZeb3DClippingInfo;
  QorBaseUnknown_var made = QorFeatObject::Adopt(info, false, "QorZeb3DClippingInfo", iName, nullptr, nullptr);
  // The info is handed out only after the owner has stored it, so a caller never writes into a
  // clipping that the owner does not keep.
  if (!made || FAILED(access->SetSpecObject(key, QorISpecObject_var(made), 0, 0))) return found;
  found.holder = made;
  found.info = info;
  return found;
}

/// Tells every live observer, with the owner as the concerned object.
void Tell(QorZebClippingAccess& ioClipping,
          const std::function<void(QorIZeb3DClippingObserver*, const QorBaseUnknown_var&)>& iCall) {
  // Needs a non-null info. The loop runs over a copy of the list, so observers may add or remove
  // observers while they are told; one added during the round is told from the next change on, and
  // one removed during it may still get this call.
  for (const QorIZeb3DClippingObserver_var& observer : ioClipping.info->LiveObservers())
    iCall(observer, ioClipping.owner);
}

// Two interface pointers to one component can have different addresses, so the implementations are
// compared. A null on either side is never the same, which keeps links to vanished objects from
// matching.
bool SameComponent(const QorBaseUnknown_var& a, QorBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

/// True when the three edges span a volume (relative to their lengths).
bool SpansVolume(const QorMathVector& e1, const QorMathVector& e2, const QorMathVector& e3) {
  // The triple product is divided, in effect, by the product of the lengths, so the test does not
  // depend on the unit. Perpendicular edges of 1000, 1000 and 1 give 1e6 against a scale of 1e6
  // and pass. A zero edge gives scale 0 and is refused; NaN and infinite lengths are refused as
  // well.
  double scale = e1.Norm() * e2.Norm() * e3.Norm();
  return scale > 0.0 && std::isfinite(scale) && std::fabs(e1.Dot(e2.Cross(e3))) > 1e-12 * scale;
}

bool ValidBox(const QorMathPoint (&iCorners)[4], QorIZeb3DBoxClipping::QorZeb3DBoxClippingType iType) {
  QorMathVector e1 = iCorners[1] - iCorners[0];
  QorMathVector e2 = iCorners[2] - iCorners[0];
  QorMathVector e3 = iCorners[3] - iCorners[0];
  switch (iType) {
    case QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped:
      return SpansVolume(e1, e2, e3);
    case QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth: {
      // The frame must span a plane, and the fourth corner must leave it.
      QorMathVector normal = e1.Cross(e2);
      // Corners with e1 = (4,0,0) and e2 = (0,3,0) give the normal (0,0,12). A fourth corner at e3
      // = (1,1,5) gives 60 and passes; e3 = (1,1,0) lies in the frame's plane, gives 0 and is
      // refused.
      return SpansVolume(e1, e2, normal) && std::fabs(e3.Dot(normal)) > 1e-12 * normal.Norm() * e3.Norm();
    }
    // The undefined type ends here too, so SetBoxObject cannot be used to remove a box.
    default:
      return false;
  }
}

}  // namespace

QorZeb3DClippingAdapter::QorZeb3DClippingAdapter() = default;
QorZeb3DClippingAdapter::~QorZeb3DClippingAdapter() = default;

// FindClipping uses this as the attribute name on the owner, so an adapter answering another name
// reads and writes a separate clipping.
const char* QorZeb3DClippingAdapter::GetClippingInfoName() { return "QorZeb3DClippingInfo"; }

// ---- QorIZeb3DClipping ------------------------------------------------------------------------------

HRESULT QorZeb3DClippingAdapter::SetActivation(unsigned char iActive) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::SetActivation.ShouldFail()) return E_FAIL;
  // Any non-zero value becomes 1, so setting 5 on an active clipping counts as unchanged and
  // answers S_FALSE.
  unsigned char value = iActive ? 1 : 0;
  if (c.info->active == value) return S_FALSE;
  c.info->active = value;
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified0(owner); });
  return S_OK;
}

unsigned char QorZeb3DClippingAdapter::GetActivation() {
  // Creation is not asked for, so reading never adds an attribute to the owner.
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  return c.info ? c.info->active : 0;
}

HRESULT QorZeb3DClippingAdapter::SetClipINorOUT(unsigned char iInside) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info) return E_FAIL;
  unsigned char value = iInside ? 1 : 0;
  if (c.info->inside == value) return S_FALSE;
  c.info->inside = value;
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->OnSetClipINorOUT(owner); });
  return S_OK;
}

unsigned char QorZeb3DClippingAdapter::GetClipINorOUT() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  return c.info ? c.info->inside : 1;
}

HRESULT QorZeb3DClippingAdapter::SetSAG3D(double iSag) {
  // The negated comparison also refuses NaN, for which every comparison is false. The check comes
  // before FindClipping so that a refused value does not create a clipping.
  if (!(iSag >= 0.0) || !std::isfinite(iSag)) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info) return E_FAIL;
  // The comparison is exact, so even the smallest difference is stored and told.
  if (c.info->sag == iSag) return S_FALSE;
  c.info->sag = iSag;
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->OnSetSAG3D(owner); });
  return S_OK;
}

double QorZeb3DClippingAdapter::GetSAG3D() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  return c.info ? c.info->sag : 0.0;
}

// Tells whether AddSpaceObjectLink would accept the object: E_INVALIDARG for null, E_FAIL without
// an owner or when the object is the owner itself, S_FALSE when it is already linked, S_OK
// otherwise. It creates nothing.
HRESULT QorZeb3DClippingAdapter::CheckSpaceObjectLinkBeforeStore(const QorBaseUnknown_var& iObject) {
  if (!iObject) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  if (SameComponent(c.owner, iObject)) return E_FAIL;
  if (c.info)
    for (const QorZebSpaceObjectLink& link : c.info->links)
      if (SameComponent(link.object.Get(), iObject)) return S_FALSE;
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::CheckSpaceObjectLinkWhenStored(int iIndex) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.info || !c.info->ValidIndex(iIndex)) return E_INVALIDARG;
  // E_FAIL means that the link exists but its object is gone, E_INVALIDARG that there is no link
  // with that number.
  return c.info->Link(iIndex).object.IsNull() ? E_FAIL : S_OK;
}

HRESULT QorZeb3DClippingAdapter::AddSpaceObjectLink(const QorBaseUnknown_var& iObject) {
  HRESULT check = CheckSpaceObjectLinkBeforeStore(iObject);
  // The test is against S_OK and not FAILED, because S_FALSE counts as a success code and a
  // duplicate would then be linked twice.
  if (check != S_OK) return check;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::AddSpaceObjectLink.ShouldFail()) return E_FAIL;
  QorZebSpaceObjectLink link;
  link.object = iObject->GetImpl();
  c.info->links.push_back(link);
  // The size after the insertion is the number of the new link, counted from 1. It is captured by
  // value, so observers get this number even if one of them changes the list.
  int index = static_cast<int>(c.info->links.size());
  Tell(c, [index](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) {
    o->OnSetSpaceObjectLink(owner, index);
  });
  return S_OK;
}

int QorZeb3DClippingAdapter::GetSpaceObjectLinkCount() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  // Links whose object is gone are counted, so the valid numbers are always 1 up to this count.
  return c.info ? static_cast<int>(c.info->links.size()) : 0;
}

HRESULT QorZeb3DClippingAdapter::GetSpaceObjectLink(int iIndex, QorBaseUnknown_var& oObject) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.info || !c.info->ValidIndex(iIndex)) return E_INVALIDARG;
  // For a vanished object oObject is set to null and E_FAIL returned, while a bad index leaves
  // oObject untouched.
  oObject = c.info->Link(iIndex).object.Get();
  return oObject ? S_OK : E_FAIL;
}

HRESULT QorZeb3DClippingAdapter::GetSpaceObjectLinkStatus(int iIndex, int& oStatus) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.info || !c.info->ValidIndex(iIndex)) return E_INVALIDARG;
  oStatus = c.info->Link(iIndex).status;
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::RemoveSpaceObjectLink(int iIndex) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.info || !c.info->ValidIndex(iIndex)) return E_INVALIDARG;
  // The links behind the removed one move down: after removing 2 out of 3, the former 3 is 2.
  // Observers get the old number once the link is gone, so they must not use it to look the link
  // up.
  c.info->links.erase(c.info->links.begin() + (iIndex - 1));
  Tell(c, [iIndex](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) {
    o->OnRemoveSpaceObjectLink(owner, iIndex);
  });
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::RemoveAllSpaceObjectLink() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  if (!c.info || c.info->links.empty()) return S_FALSE;
  c.info->links.clear();
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->OnRemoveAllSpaceObjectLink(owner); });
  return S_OK;
}

// ---- QorIZeb3DClippingPrivate -------------------------------------------------------------------------

HRESULT QorZeb3DClippingAdapter::GetRootProduct(QorBaseUnknown_var& oRootProduct) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  // Answers the object given to SetMasterObj. When none was set, or it no longer exists, the
  // output is null and the result S_FALSE.
  oRootProduct = c.info ? c.info->master.Get() : QorBaseUnknown_var();
  return oRootProduct ? S_OK : S_FALSE;
}

HRESULT QorZeb3DClippingAdapter::GetSpaceObjectDescription(int iIndex, QorBaseUnknown_var& oDescription) {
  // The description is the linked object itself, with the return codes of GetSpaceObjectLink.
  return GetSpaceObjectLink(iIndex, oDescription);
}

HRESULT QorZeb3DClippingAdapter::SetVolumeResultErrorStatus(int iIndex, int iStatus, int iDetail) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.info || !c.info->ValidIndex(iIndex)) return E_INVALIDARG;
  if (QorZeb3DClippingTestSwitches::SetVolumeResultErrorStatus.ShouldFail()) return E_FAIL;
  QorZebSpaceObjectLink& link = c.info->Link(iIndex);
  if (link.status == iStatus && link.detail == iDetail) return S_FALSE;
  link.status = iStatus;
  link.detail = iDetail;
  // The values are copied into the call instead of being read from the link, since an observer may
  // remove links while it is being told.
  Tell(c, [=](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) {
    o->OnVolumeResultErrorStatusChange(owner, iIndex, iStatus, iDetail);
  });
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::SetMasterObj(const QorBaseUnknown_var& iMaster) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::SetMasterObj.ShouldFail()) return E_FAIL;
  // A null master clears the reference. The reference does not keep the master alive, and
  // observers are not told of the change.
  c.info->master = iMaster ? iMaster->GetImpl() : nullptr;
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::IsolateFromVolumeLink() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::IsolateFromVolumeLink.ShouldFail()) return E_FAIL;
  if (c.info->isolated) return S_FALSE;
  c.info->isolated = true;
  // The results are cleared without telling observers, unlike in RemoveAllVolumeResults. The links
  // themselves stay.
  for (QorZebSpaceObjectLink& link : c.info->links) link.status = link.detail = 0;
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::IsIsolatedFromVolumeLink() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  // Both answers are success codes, so callers must compare with S_OK and not use SUCCEEDED.
  return c.info && c.info->isolated ? S_OK : S_FALSE;
}

HRESULT QorZeb3DClippingAdapter::RemoveAllVolumeResults() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner || QorZeb3DClippingTestSwitches::RemoveAllVolumeResults.ShouldFail()) return E_FAIL;
  if (!c.info) return S_FALSE;
  // All links are reset first and observers told afterwards, so every observer sees the finished
  // state, and one that adds or removes links cannot disturb the loop over them. With statuses 0,
  // 3, 0, 5 and no details, links 2 and 4 are reset and told.
  std::vector<int> changed;
  for (int i = 1; i <= static_cast<int>(c.info->links.size()); ++i) {
    QorZebSpaceObjectLink& link = c.info->Link(i);
    if (link.status == 0 && link.detail == 0) continue;
    link.status = link.detail = 0;
    changed.push_back(i);
  }
  for (int index : changed)
    Tell(c, [index](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) {
      o->OnVolumeResultErrorStatusChange(owner, index, 0, 0);
    });
  return changed.empty() ? S_FALSE : S_OK;
}

// ---- QorIZeb3DBoxClipping ---------------------------------------------------------------------------

unsigned char QorZeb3DClippingAdapter::IsBoxClippingAvailable() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  // Without an owner the box is unavailable; an owner that has no clipping yet counts as
  // available, as a new clipping does.
  if (!c.owner) return 0;
  return c.info ? c.info->boxAvailable : 1;
}

HRESULT QorZeb3DClippingAdapter::SetBoxObject(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2,
                                              const QorMathPoint& iCorner3, const QorMathPoint& iCorner4,
                                              const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& iType) {
  const QorMathPoint corners[4] = {iCorner1, iCorner2, iCorner3, iCorner4};
  // The geometry is checked first so that an invalid box neither creates a clipping nor touches
  // the stored one.
  if (!ValidBox(corners, iType)) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::SetBoxObject.ShouldFail()) return E_FAIL;
  // A new clipping has the undefined type, which ValidBox never lets through, so the first valid
  // box always counts as a change, even when its corners equal the initial ones.
  bool same = c.info->boxType == iType;
  for (int i = 0; i < 4; ++i) same = same && c.info->corners[i] == corners[i];
  if (same) return S_FALSE;
  for (int i = 0; i < 4; ++i) c.info->corners[i] = corners[i];
  c.info->boxType = iType;
  // The activation and the box activation send this same notification, so an observer has to read
  // the clipping to learn what changed.
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified0(owner); });
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::GetBoxObject(QorMathPoint& oCorner1, QorMathPoint& oCorner2, QorMathPoint& oCorner3,
                                              QorMathPoint& oCorner4,
                                              QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& oType) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  // On S_FALSE none of the five outputs is written.
  if (!c.info || c.info->boxType == QorIZeb3DBoxClipping::QorZeb3DBoxUndefined) return S_FALSE;
  oCorner1 = c.info->corners[0];
  oCorner2 = c.info->corners[1];
  oCorner3 = c.info->corners[2];
  oCorner4 = c.info->corners[3];
  oType = c.info->boxType;
  return S_OK;
}

// The flag is stored independently of the box: it can be set before any box exists, so a reader
// needs HasBoxObject as well.
HRESULT QorZeb3DClippingAdapter::SetBoxActivation(unsigned char iActive) {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::SetBoxActivation.ShouldFail()) return E_FAIL;
  unsigned char value = iActive ? 1 : 0;
  if (c.info->boxActive == value) return S_FALSE;
  c.info->boxActive = value;
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified0(owner); });
  return S_OK;
}

unsigned char QorZeb3DClippingAdapter::GetBoxActivation() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  return c.info ? c.info->boxActive : 0;
}

bool QorZeb3DClippingAdapter::HasBoxObject() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  return c.info && c.info->boxType != QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
}

// ---- QorIZeb3DClippingObservable ----------------------------------------------------------------------

HRESULT QorZeb3DClippingAdapter::AddObserver(const QorIZeb3DClippingObserver_var& iObserver) {
  if (!iObserver) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::AddObserver.ShouldFail()) return E_FAIL;
  c.info->LiveObservers();  // forgets the observers that are gone
  // An observer is kept once, so it is told once per change however often it is added.
  if (c.info->FindObserver(iObserver->GetImpl()) >= 0) return S_FALSE;
  // Registration does not keep the observer alive; when it goes, LiveObservers drops its entry.
  c.info->observers.emplace_back(iObserver->GetImpl());
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::RemoveObserver(const QorIZeb3DClippingObserver_var& iObserver) {
  if (!iObserver) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner || QorZeb3DClippingTestSwitches::RemoveObserver.ShouldFail()) return E_FAIL;
  // Without a clipping there can be no observer, which is treated like one that is not registered:
  // S_FALSE.
  int found = c.info ? c.info->FindObserver(iObserver->GetImpl()) : -1;
  if (found < 0) return S_FALSE;
  c.info->observers.erase(c.info->observers.begin() + found);
  return S_OK;
}

// ---- QorIZebBreakoutClippingManager -----------------------------------------------------------------

QorIZebBreakoutDescription_var QorZeb3DClippingAdapter::CreateBreakout(const QorMathPlane& iPlane,
                                                                       const QorListPtrQorMathPoint2D& iProfile) {
  if (!iPlane.IsValid()) return QorIZebBreakoutDescription_var();
  std::vector<QorMathPoint2D> points;
  // Points equal to the one before are skipped, and the repeated closing point is dropped below.
  // A, A, B, C, A becomes A, B, C and is accepted; A, B, A becomes A, B and is refused, since
  // fewer than three points enclose nothing. The points are copied, so the caller keeps its own.
  for (const QorMathPoint2D* point : iProfile) {
    if (!point) return QorIZebBreakoutDescription_var();
    if (points.empty() || points.back() != *point) points.push_back(*point);
  }
  // A closed profile may repeat its first point at its end.
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < 3) return QorIZebBreakoutDescription_var();
  auto* made = new QorZebBreakoutDescription;
  if (!made) return QorIZebBreakoutDescription_var();
  made->m_plane = iPlane;
  made->m_profile = std::move(points);
  QorIZebBreakoutDescription_var description(static_cast<QorIZebBreakoutDescription*>(made));
  made->Release();  // the handle is now the holder
  return description;
}

HRESULT QorZeb3DClippingAdapter::AddBreakout(const QorIZebBreakoutDescription_var& iBreakout) {
  if (!iBreakout) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), true);
  if (!c.info || QorZeb3DClippingTestSwitches::AddBreakout.ShouldFail()) return E_FAIL;
  for (const QorIZebBreakoutDescription_var& known : c.info->breakouts)
    if (SameComponent(known, iBreakout)) return S_FALSE;
  // The handle is stored, so the breakout lives as long as the clipping lists it, unlike a linked
  // space object.
  c.info->breakouts.push_back(iBreakout);
  Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified7(owner); });
  return S_OK;
}

HRESULT QorZeb3DClippingAdapter::RemoveBreakout(const QorIZebBreakoutDescription_var& iBreakout) {
  if (!iBreakout) return E_INVALIDARG;
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner || QorZeb3DClippingTestSwitches::RemoveBreakout.ShouldFail()) return E_FAIL;
  if (!c.info) return S_FALSE;
  auto& breakouts = c.info->breakouts;
  for (auto it = breakouts.begin(); it != breakouts.end(); ++it) {
    if (!SameComponent(*it, iBreakout)) continue;
    breakouts.erase(it);
    Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified7(owner); });
    // The loop must end here: the erase has invalidated the iterator, and an observer may have
    // changed the list while it was told.
    return S_OK;
  }
  return S_FALSE;
}

HRESULT QorZeb3DClippingAdapter::GetBreakoutDescriptions(QorListValQorBaseUnknown_var& oBreakouts) {
  // Emptied before anything can fail, so the caller never reads old elements, not even after
  // E_FAIL.
  oBreakouts.RemoveAll();
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return E_FAIL;
  if (c.info)
    for (const QorIZebBreakoutDescription_var& breakout : c.info->breakouts)
      oBreakouts.Append(QorBaseUnknown_var(breakout));
  return S_OK;
}

// Repeats the breakout notification without changing anything stored. With an owner but no
// clipping there is no one to tell, and the result is still S_OK.
HRESULT QorZeb3DClippingAdapter::FireBreakoutModifEvent() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner || QorZeb3DClippingTestSwitches::FireBreakoutModifEvent.ShouldFail()) return E_FAIL;
  if (c.info)
    Tell(c, [](QorIZeb3DClippingObserver* o, const QorBaseUnknown_var& owner) { o->On3DClippingModified7(owner); });
  return S_OK;
}

unsigned char QorZeb3DClippingAdapter::IsBreakoutAvailable() {
  QorZebClippingAccess c = FindClipping(GetClippingOwner(), GetClippingInfoName(), false);
  if (!c.owner) return 0;
  // Follows the same rule as IsBoxClippingAvailable, with a flag of its own.
  return c.info ? c.info->breakoutAvailable : 1;
}

// ---- test hooks ---------------------------------------------------------------------------------------

HRESULT QorZeb3DClippingTestHooks::SetBoxClippingAvailable(QorBaseUnknown* iOwner, const char* iInfoName,
                                                           bool iAvailable) {
  // Creates the clipping when missing, because the flag is stored in it. The name must be the one
  // the adapter answers from GetClippingInfoName, or the flag lands in a clipping that the adapter
  // does not read.
  QorZebClippingAccess c = FindClipping(iOwner, iInfoName, true);
  if (!c.info) return E_FAIL;
  c.info->boxAvailable = iAvailable ? 1 : 0;
  return S_OK;
}

HRESULT QorZeb3DClippingTestHooks::SetBreakoutAvailable(QorBaseUnknown* iOwner, const char* iInfoName,
                                                        bool iAvailable) {
  // Sets only the flag; breakouts already listed stay, and observers are not told.
  QorZebClippingAccess c = FindClipping(iOwner, iInfoName, true);
  if (!c.info) return E_FAIL;
  c.info->breakoutAvailable = iAvailable ? 1 : 0;
  return S_OK;
}

QorBaseUnknown_var QorZeb3DClippingTestHooks::InfoOf(QorBaseUnknown* iOwner, const char* iInfoName) {
  // Null when the owner has no clipping under that name; nothing is created. The handle returned
  // keeps the info alive after the lookup result is gone.
  return FindClipping(iOwner, iInfoName, false).holder;
}
