// A node of a group capture: one capture instance of the group's sheet, its father node and how the
// instance is placed relative to its father's. The node is a "VynNodeViewSet" feature aggregated by
// its group; its attributes:
//   "VYNViewSetNodeLink"  universal link to the capture instance (written once)
//   "FatherNode"          the father node of the same group (unset on the root)
//   "PositioningType"     0 automatic, 1 to 4 aligned with the father, 5 and 6 free
//   "X", "Y"              offsets from the father's origin given when the node was added
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorIVynCaptureInstance.h"
#include "QorIVynSheet.h"
#include "QorListVal.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"

/// Answers `QorIVynGroupCaptureAccessor` and `QorIVynNodeCapture` through ties; the first twelve
/// operations of both are the same members. The resolved capture instance and the father node are
/// cached (weakly: a cache never keeps a component alive) and cleared by every write of the link or
/// of the father; nothing else refreshes them.
class QorEVynNodeCapture : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynNodeCapture)
 public:
  QorEVynNodeCapture();
  ~QorEVynNodeCapture() override;

  // ---- QorIVynGroupCaptureAccessor (and the first twelve of QorIVynNodeCapture) -------------------
  /// True when GetFatherNode gives no father; false when it gives one or fails (logged).
  unsigned char IsRootNode();
  /// True, always.
  unsigned char IsInGroupCapture();
  /// The capture instance of the father node; S_OK with a null handle for the root.
  HRESULT GetFatherCaptureInstance(QorIVynCaptureInstance_var& oFather);
  /// The direct children (or, with iRecursive, every descendant breadth first) in node-list order.
  HRESULT GetChildNodeCaptures(int iRecursive, QorListValQorBaseUnknown_var& oChildren);
  HRESULT GetX(double& oX);
  HRESULT GetY(double& oY);
  /// S_FALSE (no log, output unwritten) when the feature has no "PositioningType".
  HRESULT GetPositioningType(int& oType);
  HRESULT SetX(double iX);
  HRESULT SetY(double iY);
  HRESULT SetPositioningType(int iType);
  /// The node feature's father feature (its group); a null output without one. S_OK always.
  HRESULT GetGroupCapture(QorIVynGroupCapture_var& oGroup) override;
  /// The linked capture instance: S_OK with it; E_FAIL when the link is unset, gives no descriptor or
  /// does not designate exactly one loaded object.
  HRESULT GetCaptureInstance(QorIVynCaptureInstance_var& oInstance);

  // ---- QorIVynNodeCapture's own -------------------------------------------------------------------
  /// Links the node to the capture instance; a link already stored is kept (S_OK). E_FAIL for an
  /// object that is no PLM component.
  HRESULT SetCaptureInstance(const QorBaseUnknown_var& iInstance);
  /// The father node feature; S_OK with a null handle for the root.
  HRESULT GetFatherNode(QorBaseUnknown_var& oFatherNode);
  /// Changes the father (a node, or a capture instance standing for its node, or null). Without
  /// force a root stays a root and a non-root stays a non-root (E_FAIL otherwise). A father that is
  /// the node itself or one of its descendants is refused (E_FAIL, nothing written), with or without
  /// force.
  HRESULT SetFatherNode(const QorBaseUnknown_var& iFather, bool iForce);
  /// Detaches the node before its removal: the capture instance's facade drops its node, the link is
  /// cleared and both caches are dropped. S_OK.
  HRESULT ResetCache(int iUnused);
  /// The node feature itself. S_OK.
  HRESULT GetNodeCapture(QorBaseUnknown_var& oNode);
  /// True, always.
  unsigned char IsOnSheet();
  /// The sheet that owns the node (null when none). S_OK always.
  HRESULT GetSheet(QorIVynSheet_var& oSheet);
  /// The manager feature of the node's group (the group's father); null when either is missing.
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager);

  // ---- the extension's own ---------------------------------------------------------------------------
  /// Re-synchronises the link to the capture instance with the platform: S_OK; S_FALSE when the link
  /// gives no descriptor or the platform's status asks for nothing; E_UNEXPECTED after a check.
  HRESULT SynchronizeNodeLink();

 protected:
  using QorVynViewSetFeatAdapter::GetSheet;

 private:
  /// The node feature's attribute access and the key of one of its attributes; false after a check.
  bool AccessAndKey(const QorUnicodeString& iName, QorISpecAttrAccess_var& oAccess, QorISpecAttrKey_var& oKey);
  /// True when the feature is this node or one of its descendants: a father that would make the
  /// node its own ancestor, so that the walks up and down the tree would never end.
  bool WouldCloseALoop(const QorBaseUnknown_var& iFatherFeature);
  /// Writes "FatherNode" (null unsets it) after dropping the cached father.
  HRESULT WriteFatherNode(const QorBaseUnknown_var& iFatherFeature);
  /// The descriptor of the stored link: S_OK with it; S_FALSE without a descriptor (unset link, or
  /// nothing there); E_UNEXPECTED after a check. With iStrict a missing access, a failed lookup and an
  /// answer without descriptor are checks; without it they only give S_FALSE.
  HRESULT ReadLinkDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor, bool iStrict);
  HRESULT WriteDoubleAttribute(const QorUnicodeString& iName, double iValue);
  HRESULT ReadDoubleAttribute(const QorUnicodeString& iName, double& oValue);

  QorBaseUnknown_WR m_captureInstance;  // the object the link resolved to
  QorBaseUnknown_WR m_fatherNode;       // the feature read from "FatherNode"
};
