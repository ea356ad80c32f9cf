#include "PLMModelerPerformCloneAdapter2.h"

QOR_DEFINE_INTERFACE(QorICfgFilterableModelerDelegation, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x6A600002u, 0x4736, 0x4D52, {0x96, 0x47, 0x36, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorICfgFilterableModelerDelegation)

QOR_IMPLEMENT_CLASS_NULL_CREATOR(PLMModelerPerformCloneAdapter2, TypeOfClass_StatelessExtension,
                                 QorICfgFilterableModelerDelegation, "QorNull")

PLMModelerPerformCloneAdapter2::PLMModelerPerformCloneAdapter2() = default;
PLMModelerPerformCloneAdapter2::~PLMModelerPerformCloneAdapter2() = default;

HRESULT PLMModelerPerformCloneAdapter2::PerformClone(QorBaseUnknown*, QorBaseUnknown_var& oClone) {
  oClone = nullptr;
  return E_NOTIMPL;
}
HRESULT PLMModelerPerformCloneAdapter2::PerformLogicalClone(QorBaseUnknown*, QorBaseUnknown_var& oClone) {
  oClone = nullptr;
  return E_NOTIMPL;
}
HRESULT PLMModelerPerformCloneAdapter2::AfterClone(QorBaseUnknown*, QorBaseUnknown*) { return S_OK; }
HRESULT PLMModelerPerformCloneAdapter2::AfterLogicalClone(QorBaseUnknown*, QorBaseUnknown*) { return S_OK; }
HRESULT PLMModelerPerformCloneAdapter2::GetModelerKey(QorBaseUnknown*, QorUnicodeString&) { return E_NOTIMPL; }
HRESULT PLMModelerPerformCloneAdapter2::GetDefaultModelerKey(QorUnicodeString&) { return E_NOTIMPL; }
HRESULT PLMModelerPerformCloneAdapter2::GetTypeSpecification(QorUnicodeString& oType) {
  oType = QorOMRuntime::LateTypeOf(GetImpl());
  return S_OK;
}
