// A group capture: capture instances of one sheet gathered into a tree of nodes. The group is a
// "VynGroupViewSet" feature listed in the "GroupsViewSet" of its sheet's manager; its nodes
// ("VynNodeViewSet") are listed, in the order they were added, in its own "NodesViewSet". The root
// is the first node without a father node.
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorIVynCaptureInstance.h"
#include "QorListVal.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <memory>
#include <vector>

/// Answers `QorIVynGroupCapture` and `QorIVynGroupCapturePriv` through ties (the five operations of
/// the first are the first five of the second). The group's node list is read once into a cache and
/// held until an addition or a removal made here drops it; changes made to "NodesViewSet" by other
/// code are seen after the next drop.
class QorEVynGroupCapture : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynGroupCapture)
 public:
  QorEVynGroupCapture();
  ~QorEVynGroupCapture() override;

  // ---- QorIVynGroupCapture (and the first five of QorIVynGroupCapturePriv) ------------------------
  /// Adds the object (a capture instance, or a capture: then a new instance on the group's sheet)
  /// under the node of the father (a capture instance of the group; null makes the root), records
  /// the positioning type and the offsets and places the instance at the father's origin plus (x, y).
  /// -10051 father not in the group (or given to an empty group); -10052 no father for a group with
  /// a root; -10053 the instance is grouped already; -10057 the first capture is not groupable;
  /// E_FAIL for an object that is neither, or an instance the sheet refuses.
  HRESULT AddCaptureInstance(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iFather, int iPositioningType,
                             double iX, double iY, QorIVynCaptureInstance_var& oInstance);
  /// AddCaptureInstance under the root's instance, positioning type 0, at (10, 10); E_FAIL (nothing
  /// added) without a root or without the root's instance.
  HRESULT AddCaptureInstanceToRoot(const QorBaseUnknown_var& iObject, QorIVynCaptureInstance_var& oInstance);
  /// Empties the list, then appends the capture instance of each node in node order (a node whose
  /// instance does not resolve is skipped).
  HRESULT GetCaptureInstances(QorListValQorBaseUnknown_var& oInstances);
  /// Removes the node of a capture instance on a sheet, or every node of a capture (also for an
  /// instance elsewhere), re-attaching the children of each; S_FALSE when nothing was removed.
  HRESULT RemoveCaptureInstance(const QorBaseUnknown_var& iObject);
  /// The group's sheet as its forwarding manager; a null handle without a sheet. S_OK always.
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager);

  // ---- QorIVynGroupCapturePriv's own ---------------------------------------------------------------
  /// The first node without a father: S_OK; E_FAIL and null when there is none.
  HRESULT GetRootNodeCapture(QorIVynNodeCapture_var& oRoot);
  /// The first node whose capture instance is the given one: S_OK; S_FALSE and null when none is.
  HRESULT FindNodeCapture(const QorIVynCaptureInstance_var& iInstance, QorIVynNodeCapture_var& oNode);

 private:
  /// The cached node list, read from "NodesViewSet" on first need; null when the group has none.
  const QorListValQorBaseUnknown_var* Nodes();
  void DropNodeCache() { m_nodes.reset(); }
  /// The node an addition hangs under: the father's, which must be in the group when it has a root;
  /// none for a new root, of a view type a group may have. S_OK, else the refusal.
  HRESULT FindFatherNode(const QorBaseUnknown_var& iFather, int iViewType, QorIVynNodeCapture_var& oFatherNode);
  /// The cached nodes as node captures; false (logged) when one does not answer.
  bool CopyNodes(QorListValQorBaseUnknown_var& oNodes);
  /// The group's feature and sheet.
  QorBaseUnknown_var Self() const;
  /// Removes the node at its 1-based position of "NodesViewSet", re-attaching its children first.
  HRESULT RemoveNodeAt(const QorIVynNodeCapture_var& iNode, int iPosition);
  /// The child nodes of a node; E_UNEXPECTED after a check.
  static HRESULT ListChildren(const QorIVynNodeCapture_var& iNode, QorListValQorBaseUnknown_var& oChildren);
  /// Hangs the children of a node about to be removed under its father, or under its first child
  /// (which becomes the root) when it is the root.
  HRESULT ReattachChildren(const QorIVynNodeCapture_var& iNode, const QorListValQorBaseUnknown_var& iChildren);
  /// A child of a node about to be removed, with its place under the node.
  struct HeldChild {
    QorIVynNodeCapture_var node;
    int type = 0;
    double x = 0;
    double y = 0;
  };
  /// The children, each with its positioning type and offsets (those that cannot be read are left
  /// out).
  static std::vector<HeldChild> HoldChildren(const QorListValQorBaseUnknown_var& iChildren);
  /// Hangs held children back under the node, in their types and offsets.
  static void HangBack(const QorIVynNodeCapture_var& iNode, const std::vector<HeldChild>& iHeld);

  std::unique_ptr<QorListValQorBaseUnknown_var> m_nodes;  // the node-list cache; null when not built
};
