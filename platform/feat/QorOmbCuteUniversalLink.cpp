#include "QorOmbCuteUniversalLink.h"

#include "QorFeatTestSwitches.h"
#include "QorPLMVirtualObjectDescriptor.h"

QOR_IMPLEMENT_CLASS(QorOmbCuteUniversalLink, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorOmbCuteUniversalLink::QorOmbCuteUniversalLink() = default;
QorOmbCuteUniversalLink::~QorOmbCuteUniversalLink() = default;

HRESULT QorOmbCuteUniversalLink::Create(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor,
                                        QorBaseUnknown_var& oLink, void*, void*, void*) {
  oLink = nullptr;
  if (!iDescriptor) return E_INVALIDARG;
  // What the descriptor designates: its whole path when it is the client core's, else its object.
  QorListValQorBaseUnknown_var designated;
  if (QorPLMVirtualObjectDescriptor* descriptor = QorPLMVirtualObjectDescriptor::Of(iDescriptor))
    designated = descriptor->GetDesignatedObjects();
  else
    designated.Append(iDescriptor->GetDescribedObject());
  if (designated.Size() == 0) return E_INVALIDARG;
  for (const QorBaseUnknown_var& object : designated)
    if (!object) return E_INVALIDARG;  // a link is made only to loaded objects
  if (QorFeatTestSwitches::CreateUniversalLink.ShouldFail()) return E_FAIL;
  auto* link = static_cast<QorOmbCuteUniversalLink*>(CreateItself());
  if (!link) return E_FAIL;
  for (const QorBaseUnknown_var& object : designated) link->m_designated.emplace_back(object->GetImpl());
  oLink = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(link));
  link->Release();  // the creation reference: the handle is now the holder
  return S_OK;
}

QorOmbCuteUniversalLink* QorOmbCuteUniversalLink::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorOmbCuteUniversalLink*>(iObject->GetImpl());
}

QorListValQorBaseUnknown_var QorOmbCuteUniversalLink::GetDesignatedObjects() const {
  QorListValQorBaseUnknown_var objects;
  for (const QorBaseUnknown_WR& object : m_designated) objects.Append(object.Get());
  return objects;
}

QorBaseUnknown_var QorOmbCuteUniversalLink::GetTarget() const {
  return m_designated.empty() ? QorBaseUnknown_var() : m_designated.back().Get();
}

PLMIOmbVirtualObjectDescriptor_var QorOmbCuteUniversalLink::MakeDescriptor() const {
  return QorPLMVirtualObjectDescriptor::Create(m_designated);
}
