#include "QorPLMVirtualObjectDescriptor.h"

#include "QorPLMComponent.h"

QOR_IMPLEMENT_CLASS(QorPLMVirtualObjectDescriptor, TypeOfClass_Implementation, PLMIOmbVirtualObjectDescriptor,
                    "QorNull")

QorFailureSwitch QorPLMVirtualObjectDescriptor::CheckValiditySwitch("PLMIOmbVirtualObjectDescriptor::CheckValidity");
QorFailureSwitch QorPLMVirtualObjectDescriptor::GetPLMObjectSwitch("PLMIOmbVirtualObjectDescriptor::GetPLMObject");

QorPLMVirtualObjectDescriptor::QorPLMVirtualObjectDescriptor() = default;
QorPLMVirtualObjectDescriptor::~QorPLMVirtualObjectDescriptor() = default;

PLMIOmbVirtualObjectDescriptor_var QorPLMVirtualObjectDescriptor::Create(
    const QorListValQorBaseUnknown_var& iDesignated) {
  auto* descriptor = static_cast<QorPLMVirtualObjectDescriptor*>(CreateItself());
  if (!descriptor) return PLMIOmbVirtualObjectDescriptor_var();
  PLMIOmbVirtualObjectDescriptor_var handle(descriptor);
  descriptor->Release();  // the creation reference: the handle is now the holder
  if (iDesignated.Size() > 0) descriptor->SetDesignatedObjects(iDesignated);
  return handle;
}

PLMIOmbVirtualObjectDescriptor_var QorPLMVirtualObjectDescriptor::Create(
    const std::vector<QorBaseUnknown_WR>& iDesignated) {
  PLMIOmbVirtualObjectDescriptor_var handle = Create(QorListValQorBaseUnknown_var());
  if (QorPLMVirtualObjectDescriptor* descriptor = Of(handle)) descriptor->m_designated = iDesignated;
  return handle;
}

QorPLMVirtualObjectDescriptor* QorPLMVirtualObjectDescriptor::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorPLMVirtualObjectDescriptor*>(iObject->GetImpl());
}

HRESULT QorPLMVirtualObjectDescriptor::SetDesignatedObjects(const QorListValQorBaseUnknown_var& iObjects) {
  std::vector<QorBaseUnknown_WR> designated;
  for (const QorBaseUnknown_var& object : iObjects)
    if (object) designated.emplace_back(object->GetImpl());
  if (designated.empty()) return E_INVALIDARG;
  m_designated = std::move(designated);
  return S_OK;
}

int QorPLMVirtualObjectDescriptor::LeafPosition() const {
  for (int i = static_cast<int>(m_designated.size()) - 1; i >= 0; --i)
    if (QorPLMComponent::Of(m_designated[i].Get())) return i;
  return -1;
}

HRESULT QorPLMVirtualObjectDescriptor::CompleteDescriptor() { return LeafPosition() >= 0 ? S_OK : E_FAIL; }

HRESULT QorPLMVirtualObjectDescriptor::GetRootComponent(QorBaseUnknown_var& oRoot) {
  oRoot = m_designated.empty() ? QorBaseUnknown_var() : m_designated.front().Get();
  return oRoot ? S_OK : E_FAIL;
}

HRESULT QorPLMVirtualObjectDescriptor::ListIntermediateComponents(QorListValQorBaseUnknown_var& oComponents) {
  oComponents.RemoveAll();
  int leaf = LeafPosition();
  for (int i = 1; i < leaf; ++i) oComponents.Append(m_designated[i].Get());
  return S_OK;
}

HRESULT QorPLMVirtualObjectDescriptor::GetLeafComponent(QorBaseUnknown_var& oLeaf) {
  int leaf = LeafPosition();
  oLeaf = leaf >= 0 ? m_designated[leaf].Get() : QorBaseUnknown_var();
  return oLeaf ? S_OK : E_FAIL;
}

HRESULT QorPLMVirtualObjectDescriptor::GetTargetObject(const IID& iIID, QorBaseUnknown_var& oTarget) {
  oTarget = nullptr;
  QorBaseUnknown_var target = GetDescribedObject();
  if (!target) return E_FAIL;
  void* answer = nullptr;
  if (FAILED(target->QueryInterface(iIID, &answer)) || !answer) return E_NOINTERFACE;
  QorBaseUnknown* object = static_cast<QorBaseUnknown*>(answer);
  oTarget = object;
  object->Release();
  return S_OK;
}

HRESULT QorPLMVirtualObjectDescriptor::GetPLMObject(QorBaseUnknown_var& oObject) {
  oObject = nullptr;
  if (GetPLMObjectSwitch.ShouldFail() || m_designated.empty()) return E_FAIL;
  for (const QorBaseUnknown_WR& object : m_designated)
    if (object.IsNull()) return E_FAIL;
  int leaf = LeafPosition();
  if (leaf < 0) return S_FALSE;  // loaded, but no PLM component on the path
  oObject = m_designated[leaf].Get();
  return S_OK;
}

HRESULT QorPLMVirtualObjectDescriptor::GetRepInstance(QorBaseUnknown_var& oRepInstance) {
  oRepInstance = nullptr;
  for (int i = LeafPosition(); i >= 0; --i) {
    QorPLMComponent* component = QorPLMComponent::Of(m_designated[i].Get());
    if (component && component->Kind() == QorPLMKind::RepInstance) {
      oRepInstance = m_designated[i].Get();
      return S_OK;
    }
  }
  return S_FALSE;
}

QorBaseUnknown_var QorPLMVirtualObjectDescriptor::GetDescribedObject() {
  return m_designated.empty() ? QorBaseUnknown_var() : m_designated.back().Get();
}

HRESULT QorPLMVirtualObjectDescriptor::CheckValidity() {
  if (CheckValiditySwitch.ShouldFail() || m_designated.empty()) return E_FAIL;
  for (const QorBaseUnknown_WR& object : m_designated)
    if (object.IsNull()) return E_FAIL;
  return S_OK;
}

QorListValQorBaseUnknown_var QorPLMVirtualObjectDescriptor::GetDesignatedObjects() const {
  QorListValQorBaseUnknown_var objects;
  for (const QorBaseUnknown_WR& object : m_designated) objects.Append(object.Get());
  return objects;
}
