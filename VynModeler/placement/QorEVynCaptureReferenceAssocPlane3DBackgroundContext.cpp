#include "placement/QorEVynCaptureReferenceAssocPlane3DBackgroundContext.h"

#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"
#include "placement/QorVynStarterModeStore.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureReferenceAssocPlane3DBackgroundContext, TypeOfClass_DataExtension,
                    QorVynViewAssocPlane3DBackgroundContextAdapter, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContext, QorEVynCaptureReferenceAssocPlane3DBackgroundContext)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneObservable, QorEVynCaptureReferenceAssocPlane3DBackgroundContext)

namespace {
constexpr QorVynStarterModeStore::Rules kRules{false};
}  // namespace

QorEVynCaptureReferenceAssocPlane3DBackgroundContext::QorEVynCaptureReferenceAssocPlane3DBackgroundContext() = default;
QorEVynCaptureReferenceAssocPlane3DBackgroundContext::~QorEVynCaptureReferenceAssocPlane3DBackgroundContext() = default;

HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::StoreCutMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "CutMode", iMode);
}
HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::ReadCutMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "CutMode", 0, oMode);
}
HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::StoreSelectionMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "SelectionMode", iMode);
}
HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::ReadSelectionMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "SelectionMode", 1, oMode);
}
HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::StoreHideShowMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, kRules, "HideShowMode", iMode);
}
HRESULT QorEVynCaptureReferenceAssocPlane3DBackgroundContext::ReadHideShowMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, kRules, "HideShowMode", 1, oMode);
}
