#include "PLMModelerCoreServices.h"

#include "QorIPLMClientCoreConnection.h"
#include "QorPLMComponent.h"
#include "QorWithholdingComponent.h"

QOR_DEFINE_INTERFACE(QorIPLMClientCoreConnection, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x5B3E0002u, 0x6B31, 0x4B02, {0x9A, 0xB3, 0x57, 0x33, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMClientCoreConnection)

QorFailureSwitch QorPLMConnectionTestSwitches::GetBaseEntity("PLMModelerCoreServices::GetBaseEntity");
QorFailureSwitch QorPLMConnectionTestSwitches::GetComponent("QorIPLMClientCoreConnection::GetComponent");

/// The client core's side of every PLM connection of the session.
class QorPLMClientCoreConnectionExt : public QorIPLMClientCoreConnection {
  QOR_DECLARE_CLASS(QorPLMClientCoreConnectionExt)
 public:
  HRESULT GetComponent(QorBaseUnknown_var& oComponent) override {
    oComponent = nullptr;
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    if (QorPLMConnectionTestSwitches::GetComponent.ShouldFail()) return E_FAIL;
    oComponent = c->GetFather();
    return oComponent ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMClientCoreConnectionExt, TypeOfClass_StatelessExtension, QorIPLMClientCoreConnection,
                    "QorPLMModelerConnection")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMClientCoreConnection, QorPLMClientCoreConnectionExt)

HRESULT PLMModelerCoreServices::GetBaseEntity(QorBaseUnknown* iObject, const QorUnicodeString& iModelerName,
                                              const IID& iIID, void** oEntity) {
  if (!oEntity) return E_INVALIDARG;
  *oEntity = nullptr;
  if (!iObject || iModelerName.IsEmpty()) return E_INVALIDARG;
  if (QorPLMConnectionTestSwitches::GetBaseEntity.ShouldFail()) return E_FAIL;
  QorPLMComponent* component = QorPLMComponent::Of(iObject);
  if (!component || component->Kind() == QorPLMKind::Foreign) return E_FAIL;
  HRESULT hr = component->QueryInterface(iIID, oEntity);
  if (FAILED(hr) || !*oEntity) {
    *oEntity = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}
