#include "viewsets/QorEVynCaptureInstanceForVynGroupCaptureAccessor.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "LifeCycleObject.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCapturePriv.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureInstanceForVynGroupCaptureAccessor, TypeOfClass_DataExtension,
                    QorVynViewSetFeatAdapter, "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIVynGroupCaptureAccessor, QorEVynCaptureInstanceForVynGroupCaptureAccessor)
VYN_REGISTER_TIE(QorIVynNodeCapture, QorEVynCaptureInstanceForVynGroupCaptureAccessor)
VYN_REGISTER_TIE(LifeCycleObject, QorEVynCaptureInstanceForVynGroupCaptureAccessor)

QorEVynCaptureInstanceForVynGroupCaptureAccessor::QorEVynCaptureInstanceForVynGroupCaptureAccessor() = default;
QorEVynCaptureInstanceForVynGroupCaptureAccessor::~QorEVynCaptureInstanceForVynGroupCaptureAccessor() = default;

// One forwarded operation: the node's own answer, S_FALSE without node, E_UNEXPECTED when the
// lookup fails.
#define VYN_FORWARD_TO_NODE(CALL)            \
  do {                                       \
    QorIVynNodeCapture_var node;             \
    HRESULT found = NodeForForwarding(node); \
    if (found != S_OK) return found;         \
    return node->CALL;                       \
  } while (0)

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::ReadFather(QorBaseUnknown_var& oFather) {
  oFather = nullptr;
  QorIPLMNavInstance_var navigation(GetImpl());
  if (VYN_NULL(navigation, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* father = nullptr;
  HRESULT read = navigation->GetAggregatingReference(&father);
  oFather = father;
  if (father) father->Release();
  if (VYN_FAILED_HR(read, "")) {
    oFather = nullptr;
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetGroupCapture(QorIVynGroupCapture_var& oGroup) {
  oGroup = nullptr;
  QorBaseUnknown_var instance(GetImpl());
  QorIVynSheet_var sheet;
  QorVynViewSetFeatAdapter::GetSheet(sheet, instance);
  QorIVynGroupCaptureManager_var manager(sheet);
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var groups;
  if (VYN_FAILED_HR(manager->FindGroupCapture(instance, groups), "")) return E_UNEXPECTED;
  if (groups.Size() != 1) return E_FAIL;
  QorIVynGroupCapture_var group(groups[1]);
  if (VYN_NULL(group, "NULL handler")) return E_UNEXPECTED;
  oGroup = group;
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::FindNode(QorBaseUnknown_var& oNode) {
  oNode = m_node.Get();
  if (oNode) return S_OK;
  if (!IsOnSheet()) return S_OK;  // only an instance on a sheet has a node
  QorIVynGroupCapture_var group;
  GetGroupCapture(group);  // without exactly one group there is no node to find
  QorIVynGroupCapturePriv_var priv(group);
  if (!priv) return S_OK;
  QorIVynNodeCapture_var node;
  HRESULT search = priv->FindNodeCapture(QorIVynCaptureInstance_var(GetImpl()), node);
  if (VYN_FALSE(SUCCEEDED(search) && node, "")) return E_UNEXPECTED;
  QorBaseUnknown_var nodeObject(node->GetImpl());
  m_node = nodeObject;
  oNode = nodeObject;
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::NodeForForwarding(QorIVynNodeCapture_var& oNode) {
  oNode = nullptr;
  QorBaseUnknown_var node;
  if (VYN_FAILED_HR(FindNode(node), "")) return E_UNEXPECTED;
  oNode = QorIVynNodeCapture_var(node);
  return oNode ? S_OK : S_FALSE;
}

unsigned char QorEVynCaptureInstanceForVynGroupCaptureAccessor::IsRootNode() {
  QorIVynNodeCapture_var node;
  if (NodeForForwarding(node) != S_OK) return 0;
  return node->IsRootNode();
}

unsigned char QorEVynCaptureInstanceForVynGroupCaptureAccessor::IsInGroupCapture() {
  QorBaseUnknown_var node;
  if (VYN_FAILED_HR(FindNode(node), "")) return 0;
  return node ? 1 : 0;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetFatherCaptureInstance(
    QorIVynCaptureInstance_var& oFather) {
  VYN_FORWARD_TO_NODE(GetFatherCaptureInstance(oFather));
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetChildNodeCaptures(
    int iRecursive, QorListValQorBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  QorBaseUnknown_var node;
  if (VYN_FAILED_HR(FindNode(node), "")) return E_UNEXPECTED;
  if (!node) return S_OK;  // outside any group: no child
  return ListChildNodes(iRecursive, node, oChildren);
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetX(double& oX) { VYN_FORWARD_TO_NODE(GetX(oX)); }
HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetY(double& oY) { VYN_FORWARD_TO_NODE(GetY(oY)); }
HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetPositioningType(int& oType) {
  VYN_FORWARD_TO_NODE(GetPositioningType(oType));
}
HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::SetX(double iX) { VYN_FORWARD_TO_NODE(SetX(iX)); }
HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::SetY(double iY) { VYN_FORWARD_TO_NODE(SetY(iY)); }
HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::SetPositioningType(int iType) {
  VYN_FORWARD_TO_NODE(SetPositioningType(iType));
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetCaptureInstance(QorIVynCaptureInstance_var& oInstance) {
  oInstance = nullptr;
  QorIVynNodeCapture_var node;
  HRESULT found = NodeForForwarding(node);
  if (found != S_OK) return found;
  QorIVynCaptureInstance_var linked;
  HRESULT read = node->GetCaptureInstance(linked);
  if (FAILED(read) || !linked || !linked->IsEqual(GetImpl())) return E_FAIL;
  oInstance = QorIVynCaptureInstance_var(GetImpl());
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::SetCaptureInstance(const QorBaseUnknown_var&) {
  return E_FAIL;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetFatherNode(QorBaseUnknown_var& oFatherNode) {
  VYN_FORWARD_TO_NODE(GetFatherNode(oFatherNode));
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::SetFatherNode(const QorBaseUnknown_var& iFather,
                                                                        bool iForce) {
  VYN_FORWARD_TO_NODE(SetFatherNode(iFather, iForce));
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::ResetCache(int) {
  m_node.Reset();
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetNodeCapture(QorBaseUnknown_var& oNode) {
  VYN_FORWARD_TO_NODE(GetNodeCapture(oNode));
}

unsigned char QorEVynCaptureInstanceForVynGroupCaptureAccessor::IsOnSheet() {
  QorBaseUnknown_var father;
  if (FAILED(ReadFather(father))) return 0;
  return QorIVynSheet_var(father) ? 1 : 0;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetSheet(QorIVynSheet_var& oSheet) {
  oSheet = nullptr;
  QorBaseUnknown_var father;
  if (FAILED(ReadFather(father))) return E_UNEXPECTED;
  oSheet = QorIVynSheet_var(father);
  return oSheet ? S_OK : E_FAIL;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::GetGroupCaptureManager(
    QorIVynGroupCaptureManager_var& oManager) {
  QorIVynSheet_var sheet;
  QorVynViewSetFeatAdapter::GetSheet(sheet, QorBaseUnknown_var(GetImpl()));
  oManager = QorIVynGroupCaptureManager_var(sheet);
  return S_OK;
}

HRESULT QorEVynCaptureInstanceForVynGroupCaptureAccessor::Remove(int iFlag) {
  if (iFlag != 0 || !IsInGroupCapture()) return S_OK;
  QorIVynGroupCapture_var group;
  GetGroupCapture(group);
  if (group) group->RemoveCaptureInstance(QorBaseUnknown_var(GetImpl()));
  return S_OK;
}
