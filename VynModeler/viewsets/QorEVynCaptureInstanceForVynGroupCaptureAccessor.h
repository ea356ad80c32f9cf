// A capture instance speaks for its node of a group capture: it finds the node through its sheet's
// group-capture manager and forwards the node operations to it; a deleted instance leaves its group.
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorIVynCaptureInstance.h"
#include "QorIVynSheet.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

/// Answers `QorIVynGroupCaptureAccessor`, `QorIVynNodeCapture` and `LifeCycleObject` on capture
/// instances through ties; the two node interfaces share the implementations of their common
/// operations. Forwarded operations answer S_FALSE (false for the booleans) when the instance has no
/// node, E_UNEXPECTED (logged) when finding the node fails, and otherwise the node's own result.
///
/// The node is cached once found (weakly: a node that is gone is looked up again), until
/// `ResetCache`; a missing node is never cached. The group is never cached: every `GetGroupCapture`
/// asks the sheet's manager again.
class QorEVynCaptureInstanceForVynGroupCaptureAccessor : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynCaptureInstanceForVynGroupCaptureAccessor)
 public:
  QorEVynCaptureInstanceForVynGroupCaptureAccessor();
  ~QorEVynCaptureInstanceForVynGroupCaptureAccessor() override;

  /// The one group capture of the sheet's manager that holds the instance: S_OK; E_FAIL when the
  /// manager finds none or several; E_UNEXPECTED (logged) without manager or when the search fails.
  HRESULT GetGroupCapture(QorIVynGroupCapture_var& oGroup) override;
  /// The removal hook: with flag 0, an instance in a group leaves it (the group re-attaches the
  /// children of its node). Other flags do nothing. S_OK.
  virtual HRESULT Remove(int iFlag);

  // The operations of QorIVynNodeCapture (the first twelve are those of QorIVynGroupCaptureAccessor).
  unsigned char IsRootNode();
  unsigned char IsInGroupCapture();
  HRESULT GetFatherCaptureInstance(QorIVynCaptureInstance_var& oFather);
  /// The child nodes of the instance's node in its group (an empty list and S_OK outside a group).
  HRESULT GetChildNodeCaptures(int iRecursive, QorListValQorBaseUnknown_var& oChildren);
  HRESULT GetX(double& oX);
  HRESULT GetY(double& oY);
  HRESULT GetPositioningType(int& oType);
  HRESULT SetX(double iX);
  HRESULT SetY(double iY);
  HRESULT SetPositioningType(int iType);
  /// The instance itself when its node links it (S_OK); the handle is emptied first; S_FALSE without
  /// node; E_FAIL when the node links another instance or none.
  HRESULT GetCaptureInstance(QorIVynCaptureInstance_var& oInstance);
  /// A capture instance links no other instance: E_FAIL always, nothing changes.
  HRESULT SetCaptureInstance(const QorBaseUnknown_var& iInstance);
  HRESULT GetFatherNode(QorBaseUnknown_var& oFatherNode);
  HRESULT SetFatherNode(const QorBaseUnknown_var& iFather, bool iForce);
  /// Forgets the cached node (the node's own caches are left alone). S_OK.
  HRESULT ResetCache(int iUnused);
  HRESULT GetNodeCapture(QorBaseUnknown_var& oNode);
  /// True when the instance's PLM father is a sheet.
  unsigned char IsOnSheet();
  /// The PLM father as a sheet: S_OK; E_FAIL when it is no sheet; E_UNEXPECTED (logged) when the
  /// father cannot be read.
  HRESULT GetSheet(QorIVynSheet_var& oSheet);
  /// The sheet's group-capture manager; S_OK always (a null handle without sheet or manager).
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager);

 private:
  /// The instance's node: the cached one, else (on a sheet only) the node of the instance in its
  /// group. S_OK with the node or with none; E_UNEXPECTED (logged) when the group cannot give it.
  HRESULT FindNode(QorBaseUnknown_var& oNode);
  /// The instance's node as QorIVynNodeCapture: S_OK with it; S_FALSE without node (or when the node
  /// does not answer); E_UNEXPECTED (logged) when the lookup fails.
  HRESULT NodeForForwarding(QorIVynNodeCapture_var& oNode);
  /// The instance's PLM father (through QorIPLMNavInstance), or E_UNEXPECTED (logged).
  HRESULT ReadFather(QorBaseUnknown_var& oFather);

  QorBaseUnknown_WR m_node;  // the cached node capture
};
