/*
 * Gives access to one node of a group's tree: its coordinates, its positioning type, its father
 * node and the capture instance it is linked to, all kept as attributes of the feature. The father
 * node is a plain object attribute, while the capture instance is reached through an external link
 * that must be resolved by a descriptor. Both results are cached in handles that are filled on
 * reading and dropped before a write, by the synchronisation of the link (instance only) and by
 * ResetCache. The group is the node's father feature and the manager is the group's father, so
 * these two are read from the feature tree and not from attributes.
 */
#include "viewsets/QorEVynNodeCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMComponent.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorOsmExternalServices.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorSpecLinkServices.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <vector>

QOR_IMPLEMENT_CLASS(QorEVynNodeCapture, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter, "VynNodeViewSet")
VYN_REGISTER_TIE(QorIVynGroupCaptureAccessor, QorEVynNodeCapture)
VYN_REGISTER_TIE(QorIVynNodeCapture, QorEVynNodeCapture)

namespace {
constexpr char kNoAttribute[] = "This feature doesnt have the requested attribute";
}  // namespace

QorEVynNodeCapture::QorEVynNodeCapture() = default;
QorEVynNodeCapture::~QorEVynNodeCapture() = default;

// ---- attributes ------------------------------------------------------------------------------------

bool QorEVynNodeCapture::AccessAndKey(const QorUnicodeString& iName, QorISpecAttrAccess_var& oAccess,
                                      QorISpecAttrKey_var& oKey) {
  // The outputs are usable only when the answer is true. A key does not prove that the attribute
  // is present, so the father-node methods also test HasAttribute.
  oAccess = QorISpecAttrAccess_var(this);
  if (VYN_NULL(oAccess, "NULL handler")) return false;
  GetAttributeKey(oKey, oAccess, iName);
  if (VYN_NULL(oKey, "NULL handler")) return false;
  return true;
}

HRESULT QorEVynNodeCapture::ReadDoubleAttribute(const QorUnicodeString& iName, double& oValue) {
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  // A missing key is an error for the coordinates, unlike the positioning type, whose absence is
  // answered with S_FALSE.
  if (!AccessAndKey(iName, access, key)) return E_UNEXPECTED;
  if (VYN_FAILED_HR(GetDoubleAttribute(access, key, oValue), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynNodeCapture::WriteDoubleAttribute(const QorUnicodeString& iName, double iValue) {
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!AccessAndKey(iName, access, key)) return E_UNEXPECTED;
  if (VYN_FAILED_HR(SetDoubleAttribute(access, key, iValue), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetX(double& oX) { return ReadDoubleAttribute(VynName_X, oX); }
HRESULT QorEVynNodeCapture::GetY(double& oY) { return ReadDoubleAttribute(VynName_Y, oY); }
HRESULT QorEVynNodeCapture::SetX(double iX) { return WriteDoubleAttribute(VynName_X, iX); }
HRESULT QorEVynNodeCapture::SetY(double iY) { return WriteDoubleAttribute(VynName_Y, iY); }

HRESULT QorEVynNodeCapture::GetPositioningType(int& oType) {
  // AccessAndKey is not used because it treats a missing key as a failed check, and here that is
  // an accepted case. With S_FALSE, oType keeps the caller's value.
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key;
  GetAttributeKey(key, access, VynName_PositioningType);
  if (!key) return S_FALSE;  // a node without the attribute has no type to give
  if (VYN_FAILED_HR(GetIntegerAttribute(access, key, oType), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynNodeCapture::SetPositioningType(int iType) {
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  // Writing needs the attribute: a node without it gives E_UNEXPECTED here, where reading gives
  // S_FALSE.
  if (!AccessAndKey(VynName_PositioningType, access, key)) return E_UNEXPECTED;
  if (VYN_FAILED_HR(SetIntegerAttribute(access, key, iType), "")) return E_UNEXPECTED;
  return S_OK;
}

// ---- tree ---------------------------------------------------------------------------------------------

unsigned char QorEVynNodeCapture::IsRootNode() {
  QorBaseUnknown_var father;
  // An unreadable father answers 0, so 0 does not prove that there is a father. A missing father
  // attribute reads as a null father and answers 1.
  if (VYN_FAILED_HR(GetFatherNode(father), "")) return 0;
  return father ? 0 : 1;
}

unsigned char QorEVynNodeCapture::IsInGroupCapture() { return 1; }

unsigned char QorEVynNodeCapture::IsOnSheet() { return 1; }

HRESULT QorEVynNodeCapture::GetFatherCaptureInstance(QorIVynCaptureInstance_var& oFather) {
  oFather = nullptr;
  QorBaseUnknown_var father;
  if (VYN_FAILED_HR(GetFatherNode(father), "")) return E_UNEXPECTED;
  // A root node has no father to ask, so the answer is S_OK with a null handle; callers must test
  // the handle as well as the status.
  if (QorIVynNodeCapture_var fatherNode{father}) {
    if (VYN_FAILED_HR(fatherNode->GetCaptureInstance(oFather), "")) return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetChildNodeCaptures(int iRecursive, QorListValQorBaseUnknown_var& oChildren) {
  return ListChildNodes(iRecursive, QorBaseUnknown_var(GetImpl()), oChildren);
}

HRESULT QorEVynNodeCapture::GetGroupCapture(QorIVynGroupCapture_var& oGroup) {
  // The father in the feature tree is the group, not the father node, which comes from an
  // attribute. S_OK is given even when the father feature is no group and the handle is null.
  oGroup = QorIVynGroupCapture_var(GetFatherFeature());
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetNodeCapture(QorBaseUnknown_var& oNode) {
  // A node answers itself. SetFatherNode relies on this call to bring whatever it is given down to
  // a node feature.
  oNode = QorBaseUnknown_var(GetImpl());
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetSheet(QorIVynSheet_var& oSheet) {
  // This calls the two-argument overload with the node as starting object. Its result is not
  // passed on, so only the handle tells whether a sheet was found.
  GetSheet(oSheet, QorBaseUnknown_var(GetImpl()));
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager) {
  oManager = nullptr;
  QorIVynGroupCapture_var group;
  if (VYN_FAILED_HR(GetGroupCapture(group), "")) return E_UNEXPECTED;
  QorISpecObject_var groupFeature(group);
  // The manager is two levels up: node, group, manager. If either level is missing, the answer is
  // S_OK with a null manager.
  if (groupFeature) oManager = QorIVynGroupCaptureManager_var(groupFeature->GetFather());
  return S_OK;
}

// ---- father ---------------------------------------------------------------------------------------------

HRESULT QorEVynNodeCapture::GetFatherNode(QorBaseUnknown_var& oFatherNode) {
  oFatherNode = nullptr;
  // Only a father that was found is cached. A root therefore reads its attribute again on every
  // call, and a father set later is seen without a reset.
  if (QorBaseUnknown_var cached = m_fatherNode.Get()) {
    oFatherNode = cached;
    return S_OK;
  }
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!AccessAndKey(VynName_FatherNode, access, key)) return E_UNEXPECTED;
  // A missing attribute is logged but reads as "no father" with S_OK; WriteFatherNode answers
  // E_FAIL in the same case.
  if (!access->HasAttribute(key)) {
    VYN_FAILED(kNoAttribute);
    return S_OK;
  }
  QorISpecObject_var father = access->GetSpecObject(key, 0);
  if (father) {
    oFatherNode = QorBaseUnknown_var(father->GetImpl());
    m_fatherNode = oFatherNode;
  }
  return S_OK;
}

HRESULT QorEVynNodeCapture::WriteFatherNode(const QorBaseUnknown_var& iFatherFeature) {
  // Dropped before anything can fail, so that no later read returns a father that the attribute no
  // longer holds.
  m_fatherNode.Reset();
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!AccessAndKey(VynName_FatherNode, access, key)) return E_UNEXPECTED;
  if (!access->HasAttribute(key)) {
    VYN_FAILED(kNoAttribute);
    return E_FAIL;
  }
  access->SetSpecObject(key, QorISpecObject_var(iFatherFeature), 0, 0);  // a null father unsets it
  return S_OK;
}

// Example: node 1 is the father of 2, and 2 of 3. Giving 3 as the father of 1 walks 3, 2, 1, meets
// this node and answers true. Giving a node itself as its father is caught at the first step.
bool QorEVynNodeCapture::WouldCloseALoop(const QorBaseUnknown_var& iFatherFeature) {
  // Up from the new father: meeting this node means it would become its own ancestor. A chain that
  // goes round without meeting it ends at the first node seen twice.
  QorBaseUnknown_var self(GetImpl());
  std::vector<QorBaseUnknown_var> seen;
  for (QorBaseUnknown_var ancestor = iFatherFeature; ancestor;) {
    if (ancestor->IsEqual(self)) return true;
    for (const QorBaseUnknown_var& earlier : seen)
      if (earlier->IsEqual(ancestor)) return false;
    seen.push_back(ancestor);
    QorIVynNodeCapture_var node(ancestor);
    QorBaseUnknown_var next;
    // An ancestor that is no node or cannot be read ends the walk with "no loop", as only the
    // ancestors that can be reached are checked. A null next means the root was reached and ends
    // the loop normally.
    if (!node || FAILED(node->GetFatherNode(next))) return false;
    ancestor = next;
  }
  return false;
}

HRESULT QorEVynNodeCapture::SetFatherNode(const QorBaseUnknown_var& iFather, bool iForce) {
  // A capture instance given as father stands for its node.
  QorBaseUnknown_var newFather;
  // An object that answers no QorIVynNodeCapture leaves newFather null and is treated like a null
  // father.
  if (QorIVynNodeCapture_var fatherNode{iFather}) {
    if (VYN_FAILED_HR(fatherNode->GetNodeCapture(newFather), "")) return E_UNEXPECTED;
  }
  // Tested before iForce is looked at, so even a forced change cannot make a node its own
  // ancestor.
  if (newFather && WouldCloseALoop(newFather)) return E_FAIL;
  // Forcing skips the rules below, so only a forced call can turn a root into a child or a child
  // into a root.
  if (iForce) return WriteFatherNode(newFather);

  QorBaseUnknown_var current;
  if (VYN_FAILED_HR(GetFatherNode(current), "")) return E_UNEXPECTED;
  // Unforced, a node with a father may only change to another one. Asking a root to have no father
  // is S_OK without a write; the two remaining combinations give E_FAIL.
  if (newFather) return current ? WriteFatherNode(newFather) : E_FAIL;  // a root stays a root
  return current ? E_FAIL : S_OK;                                       // a non-root stays a non-root
}

// ---- link to the capture instance ---------------------------------------------------------------------

HRESULT QorEVynNodeCapture::SetCaptureInstance(const QorBaseUnknown_var& iInstance) {
  m_captureInstance.Reset();
  if (VYN_NULL(iInstance, "NULL handler")) return E_UNEXPECTED;
  PLMIOmbVirtualObjectDescriptor_var descriptor = CreateVirtualObjectDescriptor();
  if (VYN_NULL(descriptor, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent_var component(iInstance);
  // The link can only designate a PLM component, so any other object is refused before an
  // attribute is touched.
  if (!component) return E_FAIL;
  QorListValQorBaseUnknown_var designated;
  designated.Append(QorBaseUnknown_var(component));
  descriptor->SetDesignatedObjects(designated);
  if (VYN_FAILED_HR(descriptor->CompleteDescriptor(), "")) return E_UNEXPECTED;

  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!AccessAndKey(VynName_VYNViewSetNodeLink, access, key)) return E_UNEXPECTED;
  // S_OK here does not mean that the given instance is now linked: a link already present is kept,
  // whichever instance it designates.
  if (access->IsValuated(key)) return S_OK;  // the link is written once
  QorBaseUnknown_var link;
  QorOmbCuteUniversalLink::Create(descriptor, link);
  if (VYN_NULL(link, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(access->SetExternalObject(key, link, 0, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

// Strict decides how trouble is told: SynchronizeNodeLink asks for E_UNEXPECTED, while
// GetCaptureInstance gets S_FALSE for anything but a usable descriptor. A missing key or an empty
// link is S_FALSE in both modes.
HRESULT QorEVynNodeCapture::ReadLinkDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor, bool iStrict) {
  oDescriptor = nullptr;
  QorISpecAttrAccess_var access(this);
  if (!access) {
    VYN_FAILED_POINTER("NULL handler");
    return iStrict ? E_UNEXPECTED : S_FALSE;
  }
  QorISpecAttrKey_var key;
  GetAttributeKey(key, access, VynName_VYNViewSetNodeLink);
  if (!key || !access->IsValuated(key)) return S_FALSE;
  HRESULT hr =
      QorSpecLinkServices::GetVODescriptor(GetImpl(), VynName_VYNViewSetNodeLink, 1, oDescriptor, 1, nullptr, nullptr);
  // Success without a descriptor is treated as a failure, so S_OK from this method guarantees a
  // handle that is not null.
  if (hr == 0 && !oDescriptor) {
    VYN_FAILED_POINTER("NULL handler");
    return iStrict ? E_UNEXPECTED : S_FALSE;
  }
  if (hr == 1) return S_FALSE;  // no descriptor
  if (hr != 0) {
    // The call may have filled the output before failing, so it is cleared to keep it null on an
    // error.
    oDescriptor = nullptr;
    if (iStrict) {
      VYN_FAILED_BOOL("");
      return E_UNEXPECTED;
    }
    return S_FALSE;
  }
  return S_OK;
}

HRESULT QorEVynNodeCapture::GetCaptureInstance(QorIVynCaptureInstance_var& oInstance) {
  oInstance = nullptr;
  // A cached instance is returned without touching the link; the descriptor is resolved only when
  // the cache is empty.
  if (QorBaseUnknown_var cached = m_captureInstance.Get()) {
    oInstance = QorIVynCaptureInstance_var(cached);
    return S_OK;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  if (ReadLinkDescriptor(descriptor, false) != S_OK) return E_FAIL;
  QorPLMVirtualObjectDescriptor* designating = QorPLMVirtualObjectDescriptor::Of(descriptor);
  if (VYN_NULL(designating, "NULL handler")) return E_UNEXPECTED;
  // Only loaded objects count: a designated object that is gone resolves to nothing.
  QorListValQorBaseUnknown_var objects;
  for (const QorBaseUnknown_var& object : designating->GetDesignatedObjects())
    if (object) objects.Append(object);
  // Exactly one object must remain after the nulls are left out. Two designated objects of which
  // one is null still give an answer; none or two loaded ones give E_FAIL.
  if (objects.Size() != 1) return E_FAIL;
  m_captureInstance = objects[1];
  oInstance = QorIVynCaptureInstance_var(objects[1]);
  return S_OK;
}

HRESULT QorEVynNodeCapture::SynchronizeNodeLink() {
  // Dropped even if no refresh turns out to be needed, so the next GetCaptureInstance resolves the
  // link again.
  m_captureInstance.Reset();
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  HRESULT found = ReadLinkDescriptor(descriptor, true);
  if (FAILED(found)) return E_UNEXPECTED;
  if (found == S_FALSE) return S_FALSE;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!AccessAndKey(VynName_VYNViewSetNodeLink, access, key)) return E_UNEXPECTED;
  // Starts at 4, one of the two values that lead to a refresh, so a status that is not filled in
  // also causes one.
  int status = 4;
  if (VYN_FAILED_HR(QorOsmExternalServices::SynchronizeStatus(status, access, key, 0), "")) return E_UNEXPECTED;
  // S_FALSE tells the caller that nothing was refreshed, either for lack of a link or because the
  // status did not ask for it; S_OK means that the refresh was done.
  if (status != 0 && status != 4) return S_FALSE;
  if (VYN_FAILED_HR(QorOsmExternalServices::Synchronize(access, key, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

// ---- caches ---------------------------------------------------------------------------------------------

HRESULT QorEVynNodeCapture::ResetCache(int) {
  // This must come before the handle is reset below, as the cached instance is the way to its own
  // caches. Only the cache is asked: an instance not resolved yet is not loaded just to be reset.
  if (QorIVynNodeCapture_var facade{m_captureInstance.Get()}) facade->ResetCache(0);
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  // A failure is logged but does not stop the reset: both handles are still dropped and the answer
  // is S_OK.
  if (AccessAndKey(VynName_VYNViewSetNodeLink, access, key) && access->IsValuated(key) &&
      FAILED(access->UnsetExternalObject(key, 0)))
    VYN_FAILED_BOOL("");
  m_captureInstance.Reset();
  m_fatherNode.Reset();
  return S_OK;
}
