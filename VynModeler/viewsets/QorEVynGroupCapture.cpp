/*
 * Keeps a group of capture instances as a tree of nodes on a sheet: it looks nodes up, adds them
 * with their offsets and takes them out again. Lookups, additions and removals all work on a copy
 * of one lazily read node list, which additions and removals drop once the nodes have changed. The
 * tree hangs on father links alone, and the root is the node without father. An addition settles
 * every refusal before it builds anything, while a removal first moves the children of the node,
 * then drops its list entry and deletes it last.
 */
#include "viewsets/QorEVynGroupCapture.h"

#include "factories/QorVynFactories.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynResultCodes.h"

#include "LifeCycleObject.h"
#include "QorIPLMNavInstance.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynPLMInstance.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynGroupCapturePriv.h"
#include "interfaces/QorIVynViewSetAccessor.h"

#include <vector>

QOR_IMPLEMENT_CLASS(QorEVynGroupCapture, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter, "VynGroupViewSet")
VYN_REGISTER_TIE(QorIVynGroupCapture, QorEVynGroupCapture)
VYN_REGISTER_TIE(QorIVynGroupCapturePriv, QorEVynGroupCapture)

namespace {
// Null on either side is never a match, so a node that links no instance cannot be found by
// searching with a null instance.
bool SameComponent(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }

/// The capture an instance instantiates; null when the object is no PLM instance.
QorIVynCapture_var CaptureOfInstance(const QorIVynPLMInstance_var& iInstance) {
  // The guard lets callers compare the result directly: a null capture matches nothing in
  // SameComponent.
  return iInstance ? QorIVynCapture_var(iInstance->GetReference()) : QorIVynCapture_var();
}
/// What an addition adds: a capture instance (oInstance, when it lies on the given sheet) and its
/// capture, else a capture (oInstance stays null). S_OK, else the refusal.
HRESULT ChooseAddition(const QorBaseUnknown_var& iObject, const QorIVynSheet_var& iSheet, QorIVynCapture_var& oCapture,
                       QorBaseUnknown_var& oInstance) {
  QorIVynNodeCapture_var objectNode(iObject);  // a capture instance answers through its facade
  if (!objectNode) {
    // A plain capture skips the grouping check made below for instances, so this function does not
    // refuse a capture that already has an instance in a group.
    oCapture = QorIVynCapture_var(iObject);
    return oCapture ? S_OK : E_FAIL;
  }
  if (objectNode->IsInGroupCapture()) return QorVynResult::kAlreadyGrouped;
  QorIVynPLMInstance_var plmInstance(iObject);
  if (VYN_NULL(plmInstance, "NULL handler")) return E_UNEXPECTED;
  // The capture may be null here while the result is still S_OK; AddCaptureInstance tests it
  // before using it.
  oCapture = CaptureOfInstance(plmInstance);
  // An instance on another sheet, or on none, is no refusal: oInstance stays null and the caller
  // builds a new instance of the same capture on the group's sheet.
  if (objectNode->IsOnSheet()) {
    QorIVynSheet_var instanceSheet;
    if (VYN_FAILED_HR(objectNode->GetSheet(instanceSheet), "")) return E_UNEXPECTED;
    if (VYN_NULL(instanceSheet, "NULL handler")) return E_UNEXPECTED;
    if (SameComponent(instanceSheet, iSheet)) oInstance = iObject;
  }
  return S_OK;
}
}  // namespace

QorEVynGroupCapture::QorEVynGroupCapture() = default;
QorEVynGroupCapture::~QorEVynGroupCapture() = default;

QorBaseUnknown_var QorEVynGroupCapture::Self() const { return QorBaseUnknown_var(GetImpl()); }

// Reads the list on first use and keeps it in m_nodes. A read that gives nothing is not kept: the
// answer is null and the next call tries again.
const QorListValQorBaseUnknown_var* QorEVynGroupCapture::Nodes() {
  if (!m_nodes) {
    std::optional<QorListValQorBaseUnknown_var> nodes = GetNodesViewSetList(Self());
    if (nodes) m_nodes = std::make_unique<QorListValQorBaseUnknown_var>(std::move(*nodes));
  }
  return m_nodes.get();
}

// Gives callers a list of their own, so they can walk it while a removal changes the group. An
// absent list counts as an empty one and still answers true; false means that an entry is no node
// capture. Each entry is copied or the call fails, so a position in the copy is the same position
// in the group's list, on which RemoveCaptureInstance relies.
bool QorEVynGroupCapture::CopyNodes(QorListValQorBaseUnknown_var& oNodes) {
  oNodes.RemoveAll();
  if (const QorListValQorBaseUnknown_var* nodes = Nodes()) {
    for (const QorBaseUnknown_var& entry : *nodes) {
      QorIVynNodeCapture_var node(entry);
      if (VYN_NULL(node, "NULL handler")) return false;
      oNodes.Append(QorBaseUnknown_var(node));
    }
  }
  return true;
}

// ---- lookups ------------------------------------------------------------------------------------------

HRESULT QorEVynGroupCapture::GetRootNodeCapture(QorIVynNodeCapture_var& oRoot) {
  // Takes the first node in list order that has no father. E_FAIL means only that there is no such
  // node, as in an empty group, while a failed read gives E_UNEXPECTED; FindFatherNode depends on
  // that difference.
  oRoot = nullptr;
  QorListValQorBaseUnknown_var nodes;
  if (!CopyNodes(nodes)) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& entry : nodes) {
    QorIVynNodeCapture_var node(entry);
    QorBaseUnknown_var father;
    if (VYN_FAILED_HR(node->GetFatherNode(father), "")) return E_UNEXPECTED;
    if (!father) {
      oRoot = node;
      return S_OK;
    }
  }
  return E_FAIL;
}

// An instance without node gives S_FALSE, which is a success code, so callers have to test oNode
// and not just the result.
HRESULT QorEVynGroupCapture::FindNodeCapture(const QorIVynCaptureInstance_var& iInstance,
                                             QorIVynNodeCapture_var& oNode) {
  oNode = nullptr;
  QorListValQorBaseUnknown_var nodes;
  if (!CopyNodes(nodes)) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& entry : nodes) {
    QorIVynNodeCapture_var node(entry);
    QorIVynCaptureInstance_var instance;
    node->GetCaptureInstance(instance);
    if (SameComponent(instance, iInstance)) {
      oNode = node;
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT QorEVynGroupCapture::GetCaptureInstances(QorListValQorBaseUnknown_var& oInstances) {
  oInstances.RemoveAll();
  QorListValQorBaseUnknown_var nodes;
  if (!CopyNodes(nodes)) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& entry : nodes) {
    QorIVynCaptureInstance_var instance;
    QorIVynNodeCapture_var(entry)->GetCaptureInstance(instance);
    // Nodes without instance are skipped, so the result can be shorter than the node list and its
    // positions need not match node positions.
    if (instance) oInstances.Append(QorBaseUnknown_var(instance));
  }
  return S_OK;
}

// A missing sheet or manager shows only as a null handle; the result is S_OK either way.
HRESULT QorEVynGroupCapture::GetGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager) {
  QorIVynSheet_var sheet;
  GetSheet(sheet, Self());
  oManager = QorIVynGroupCaptureManager_var(sheet);
  return S_OK;
}

// ---- additions ------------------------------------------------------------------------------------------

HRESULT QorEVynGroupCapture::AddCaptureInstance(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iFather,
                                                int iPositioningType, double iX, double iY,
                                                QorIVynCaptureInstance_var& oInstance) {
  oInstance = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorIVynSheet_var sheet;
  GetSheet(sheet, Self());
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;

  // What to add: the instance itself when it lies on the group's sheet, else a new instance of its
  // capture there (made below, once every refusal has been ruled out).
  QorIVynCapture_var capture;
  // Stays null when a new instance has to be built. Refusals of ChooseAddition and FindFatherNode
  // go back to the caller unchanged.
  QorBaseUnknown_var instance;
  if (const HRESULT chosen = ChooseAddition(iObject, sheet, capture, instance); chosen != S_OK) return chosen;
  // Also stops a null capture, which the next call would dereference for its view type.
  if (VYN_NULL(QorIVynViewSetAccessor_var(capture), "NULL handler")) return E_UNEXPECTED;
  QorIVynNodeCapture_var fatherNode;
  if (const HRESULT placed = FindFatherNode(iFather, capture->GetViewType(), fatherNode); placed != S_OK) return placed;

  QorBaseUnknown_var madeHere;
  // madeHere is set only for an instance built here, so undoing a failed addition never removes an
  // instance that the caller brought.
  if (!instance) {
    QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(capture, sheet);
    if (!factory) return E_FAIL;
    QorIPLMNavInstance_var built(factory->BuildVynViewInstance());
    if (VYN_NULL(built, "NULL handler")) return E_UNEXPECTED;
    instance = madeHere = QorBaseUnknown_var(built);
  }

  // A new instance that gets no node is taken out again: a failed addition leaves the sheet as it was.
  QorIVynGroupCaptureFactory_var nodeFactory(sheet);
  QorIVynNodeCapture_var node;
  HRESULT made = E_UNEXPECTED;
  if (!VYN_NULL(nodeFactory, "NULL handler"))
    made = nodeFactory->CreateNodeCapture(QorIVynGroupCapture_var(Self()), fatherNode,
                                          QorIVynCaptureInstance_var(instance), node);
  // The order matters: a missing factory was already logged above, and the short circuit keeps it
  // from being logged again through the untouched value of made.
  const bool noNode = !nodeFactory || VYN_FAILED_HR(made, "") || VYN_NULL(node, "NULL handler");
  if (noNode) {
    if (madeHere) QorVynFactoriesCleanup::RemoveBuiltInstance(madeHere);
    return E_UNEXPECTED;
  }
  // The node stays when its type or offsets cannot be written, but the addition is no success.
  const HRESULT typed = node->SetPositioningType(iPositioningType);
  // All three values are written before any result is judged, so one failing setter does not keep
  // the others from being tried.
  const HRESULT xSet = node->SetX(iX);
  const HRESULT ySet = node->SetY(iY);
  // Set before the checks that follow: from here on the node exists, and the caller gets its
  // instance even when the result is E_UNEXPECTED.
  oInstance = QorIVynCaptureInstance_var(instance);
  // The list was read by FindFatherNode before the new node existed, so it must be read afresh.
  DropNodeCache();
  if (VYN_FALSE(SUCCEEDED(typed) && SUCCEEDED(xSet) && SUCCEEDED(ySet), "")) return E_UNEXPECTED;

  // Placed from the father's origin; the instance's own placement snaps the point onto the node's
  // alignment and drags its children. A root is not moved.
  if (QorIRyxViewPositioning_var fatherPositioning{iFather}) {
    // With a father origin of (100, 50) and offsets 10 and 10, the instance is put at (110, 60).
    QorMathPoint2D origin = fatherPositioning->GetOrigin();
    QorIRyxViewPositioning_var positioning(instance);
    if (VYN_NULL(positioning, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(positioning->SetOrigin(QorMathPoint2D(origin.GetX() + iX, origin.GetY() + iY)), ""))
      return E_UNEXPECTED;
  }
  DropNodeCache();
  return S_OK;
}

// Decides where an addition hangs. With a root, a father is required and must have a node in this
// group; without one, a father is refused and the view type must be groupable. S_OK for a new root
// leaves oFatherNode as the caller passed it, which is null in AddCaptureInstance.
HRESULT QorEVynGroupCapture::FindFatherNode(const QorBaseUnknown_var& iFather, int iViewType,
                                            QorIVynNodeCapture_var& oFatherNode) {
  QorIVynNodeCapture_var root;
  HRESULT rooted = GetRootNodeCapture(root);
  // E_FAIL is the normal answer of a group without root and goes on to the root case below; other
  // failures end here.
  if (FAILED(rooted) && rooted != E_FAIL) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  if (root) {
    if (!iFather) return kGroupHasRoot;
    if (VYN_FAILED_HR(FindNodeCapture(QorIVynCaptureInstance_var(iFather), oFatherNode), "")) return E_UNEXPECTED;
    if (!oFatherNode) return kFatherNotInGroup;
  } else {
    if (iFather) return kFatherNotInGroup;
    if (!IsGroupableViewType(iViewType)) return kViewTypeNotAllowed;  // checked for the root only
  }
  return S_OK;
}

HRESULT QorEVynGroupCapture::AddCaptureInstanceToRoot(const QorBaseUnknown_var& iObject,
                                                      QorIVynCaptureInstance_var& oInstance) {
  oInstance = nullptr;
  QorIVynNodeCapture_var root;
  // An empty group is refused: this method never makes the first node, it only hangs instances
  // under an existing root.
  if (GetRootNodeCapture(root) != S_OK || !root) return E_FAIL;
  QorIVynCaptureInstance_var rootInstance;
  root->GetCaptureInstance(rootInstance);
  if (!rootInstance) return E_FAIL;
  return AddCaptureInstance(iObject, QorBaseUnknown_var(rootInstance), VynPositioningAutomatic, 10.0, 10.0, oInstance);
}

// ---- removals -------------------------------------------------------------------------------------------

HRESULT QorEVynGroupCapture::RemoveCaptureInstance(const QorBaseUnknown_var& iObject) {
  // S_OK when at least one node was removed, S_FALSE when none matched. If a later removal fails,
  // the result is E_UNEXPECTED and the nodes removed before it stay removed.
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture;
  bool byInstance = false;
  if (QorIVynNodeCapture_var objectNode{iObject}) {
    QorIVynPLMInstance_var plmInstance(iObject);
    if (VYN_NULL(plmInstance, "NULL handler")) return E_UNEXPECTED;
    capture = CaptureOfInstance(plmInstance);
    // Only an instance on a sheet is matched as itself. One off any sheet is treated like its
    // capture, and every node whose instance instantiates that capture goes. With nodes for
    // captures A, B, A, this removes positions 3 and 1 and leaves B.
    byInstance = objectNode->IsOnSheet() != 0;
  } else {
    capture = QorIVynCapture_var(iObject);
    if (!capture) return E_FAIL;
  }
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;

  QorListValQorBaseUnknown_var nodes;
  if (!CopyNodes(nodes)) return E_UNEXPECTED;
  bool removed = false;
  // From the last node to the first: a removal never moves the nodes still to be visited.
  for (int position = nodes.Size(); position >= 1; --position) {
    QorIVynNodeCapture_var node(nodes[position]);
    QorIVynCaptureInstance_var instance;
    node->GetCaptureInstance(instance);
    if (!instance) continue;
    bool matches = false;
    if (byInstance) {
      matches = SameComponent(instance, iObject);
    } else {
      QorIVynPLMInstance_var plmInstance(instance);
      if (VYN_NULL(plmInstance, "NULL handler")) return E_UNEXPECTED;
      matches = SameComponent(CaptureOfInstance(plmInstance), capture);
    }
    if (!matches) continue;
    if (VYN_FAILED_HR(RemoveNodeAt(node, position), "")) return E_UNEXPECTED;
    removed = true;
    if (byInstance) break;
  }
  DropNodeCache();
  return removed ? S_OK : S_FALSE;
}

// Children move first, then the list entry goes, then the feature. A failure in the first two
// steps is undone; once the entry is out, nothing is hung back. iPosition counts from 1 and must
// be the node's position in the group's current list.
HRESULT QorEVynGroupCapture::RemoveNodeAt(const QorIVynNodeCapture_var& iNode, int iPosition) {
  QorListValQorBaseUnknown_var children;
  if (VYN_FAILED_HR(ListChildren(iNode, children), "")) return E_UNEXPECTED;
  // The children as they hang now: a removal that cannot be completed hangs them back, and the node
  // keeps its instance, so that the group is left as it was.
  const std::vector<HeldChild> held = HoldChildren(children);
  // The short circuit keeps the node in the list when its children could not all be moved.
  if (VYN_FAILED_HR(ReattachChildren(iNode, children), "") ||
      VYN_FAILED_HR(RemoveNodeViewSetAt(Self(), iPosition), "")) {
    HangBack(iNode, held);
    return E_UNEXPECTED;
  }
  iNode->ResetCache(1);
  LifeCycleObject_var lifeCycle(iNode);
  if (VYN_NULL(lifeCycle, "NULL handler")) return E_UNEXPECTED;
  lifeCycle->Remove(0);  // deletes the node feature
  DropNodeCache();
  return S_OK;
}

HRESULT QorEVynGroupCapture::ListChildren(const QorIVynNodeCapture_var& iNode,
                                          QorListValQorBaseUnknown_var& oChildren) {
  QorIVynGroupCaptureAccessor_var accessor(iNode);
  if (VYN_NULL(accessor, "NULL handler")) return E_UNEXPECTED;
  // Asks for direct children only: deeper nodes keep their own father and move along with it.
  if (VYN_FAILED_HR(accessor->GetChildNodeCaptures(0, oChildren), "")) return E_UNEXPECTED;
  return S_OK;
}

std::vector<QorEVynGroupCapture::HeldChild> QorEVynGroupCapture::HoldChildren(
    const QorListValQorBaseUnknown_var& iChildren) {
  std::vector<HeldChild> held;
  for (const QorBaseUnknown_var& element : iChildren) {
    HeldChild child{QorIVynNodeCapture_var(element)};
    // A child whose type or offsets cannot be read is left out, so HangBack will not touch it.
    if (!child.node || FAILED(child.node->GetPositioningType(child.type)) || FAILED(child.node->GetX(child.x)) ||
        FAILED(child.node->GetY(child.y)))
      continue;
    held.push_back(child);
  }
  return held;
}

// Undoes ReattachChildren as far as it can: a failure on one child is logged or passed over and
// the next child is still tried. Type and offsets are written after the father, so the held values
// stand whatever the forced move did to them.
void QorEVynGroupCapture::HangBack(const QorIVynNodeCapture_var& iNode, const std::vector<HeldChild>& iHeld) {
  QorBaseUnknown_var feature;
  if (FAILED(iNode->GetNodeCapture(feature)) || !feature) return;
  for (const HeldChild& child : iHeld) {
    (void)VYN_FAILED_HR(child.node->SetFatherNode(feature, true), "Internal error");
    child.node->SetPositioningType(child.type);
    child.node->SetX(child.x);
    child.node->SetY(child.y);
  }
}

// Moves the children of a node that is about to go. For children C1, C2, C3 of a node under F, all
// three hang under F. If the node is the root, C1 becomes the root and C2 and C3 hang under C1. It
// stops at the first failure with some children already moved, and RemoveNodeAt then hangs them
// back.
HRESULT QorEVynGroupCapture::ReattachChildren(const QorIVynNodeCapture_var& iNode,
                                              const QorListValQorBaseUnknown_var& iChildren) {
  if (iChildren.Size() == 0) return S_OK;

  QorBaseUnknown_var newFather;
  int first = 1;  // the first child to hang under the new father
  // An empty father with a success result is what marks the node as root.
  if (VYN_FAILED_HR(iNode->GetFatherNode(newFather), "")) return E_UNEXPECTED;
  if (!newFather) {
    // The root goes: its first child becomes the root, keeping its type and offsets.
    QorIVynNodeCapture_var newRoot(iChildren[1]);
    if (VYN_NULL(newRoot, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(newRoot->SetFatherNode(QorBaseUnknown_var(), true), "")) return E_UNEXPECTED;
    if (iChildren.Size() == 1) return S_OK;
    newFather = iChildren[1];
    first = 2;
  }
  QorIVynNodeCapture_var fatherNode(newFather);
  if (VYN_NULL(fatherNode, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var fatherFeature;
  // Fathers are set as node features, so the handle of the new father is turned into its feature
  // once, before the loop.
  if (VYN_FAILED_HR(fatherNode->GetNodeCapture(fatherFeature), "")) return E_UNEXPECTED;
  if (VYN_NULL(fatherFeature, "NULL handler")) return E_UNEXPECTED;
  for (int i = first; i <= iChildren.Size(); ++i) {
    QorIVynNodeCapture_var child(iChildren[i]);
    if (VYN_NULL(child, "NULL handler")) return E_UNEXPECTED;
    // Each child moved under the new father becomes freely positioned; a child promoted to root
    // does not pass through here.
    if (VYN_FAILED_HR(child->SetPositioningType(VynPositioningFree), "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(child->SetFatherNode(fatherFeature, true), "")) return E_UNEXPECTED;
  }
  return S_OK;
}
