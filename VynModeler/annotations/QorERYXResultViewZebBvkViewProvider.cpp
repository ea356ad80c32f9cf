#include "annotations/QorERYXResultViewZebBvkViewProvider.h"

#include "frame/QorVynRegistration.h"

#include "Qor3DRep.h"

QOR_IMPLEMENT_CLASS(QorERYXResultViewZebBvkViewProvider, TypeOfClass_DataExtension, QorZebBvkViewProviderAdapter,
                    "PCCMemRYXResultView")
VYN_REGISTER_BOA(QorIZebBvkViewProvider, QorERYXResultViewZebBvkViewProvider)

QorERYXResultViewZebBvkViewProvider::QorERYXResultViewZebBvkViewProvider() = default;
QorERYXResultViewZebBvkViewProvider::~QorERYXResultViewZebBvkViewProvider() = default;

QorRep* QorERYXResultViewZebBvkViewProvider::BuildBvkViewRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (!bag) return nullptr;
  // The creation's reference is held by the handle, and dropped at the release.
  m_bag = bag;
  bag->Release();
  return bag;
}

HRESULT QorERYXResultViewZebBvkViewProvider::FillBvkView() { return S_OK; }

HRESULT QorERYXResultViewZebBvkViewProvider::ReleaseBvkViewRep() {
  m_bag = nullptr;
  return S_OK;
}
