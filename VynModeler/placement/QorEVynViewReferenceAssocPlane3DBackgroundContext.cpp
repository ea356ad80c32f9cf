#include "placement/QorEVynViewReferenceAssocPlane3DBackgroundContext.h"

#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"
#include "placement/QorVynStarterModeStore.h"

QOR_IMPLEMENT_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContext, TypeOfClass_DataExtension,
                    QorVynViewAssocPlane3DBackgroundContextAdapter, "PCCMemVYNView")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContext, QorEVynViewReferenceAssocPlane3DBackgroundContext)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneObservable, QorEVynViewReferenceAssocPlane3DBackgroundContext)

namespace {
constexpr QorVynStarterModeStore::Rules kRules{true};
}  // namespace

QorEVynViewReferenceAssocPlane3DBackgroundContext::QorEVynViewReferenceAssocPlane3DBackgroundContext() = default;
QorEVynViewReferenceAssocPlane3DBackgroundContext::~QorEVynViewReferenceAssocPlane3DBackgroundContext() = default;

HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::StoreCutMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "CutMode", iMode);
}
HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::ReadCutMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "CutMode", 1, oMode);
}
HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::StoreSelectionMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "SelectionMode", iMode);
}
HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::ReadSelectionMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "SelectionMode", 1, oMode);
}
HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::StoreHideShowMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "HideShowMode", iMode);
}
HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContext::ReadHideShowMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "HideShowMode", 1, oMode);
}
