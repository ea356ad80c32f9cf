#include "layout/QorEVynLayoutZebAppKeys.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIHvlParmFactory.h"
#include "QorIZebSheetsContainer.h"
#include "QorMsgCatalog.h"
#include "QorPathElement.h"
#include "QorZebAppKeyFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutZebAppKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIZebAppKeys, QorEVynLayoutZebAppKeys)

namespace {

const char kKey[] = "nbSheet";

}  // namespace

QorEVynLayoutZebAppKeys::QorEVynLayoutZebAppKeys() = default;
QorEVynLayoutZebAppKeys::~QorEVynLayoutZebAppKeys() = default;

HRESULT QorEVynLayoutZebAppKeys::CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) {
  QorIType_var type;
  if (VYN_FAILED_HR(GetType(type), "")) return E_UNEXPECTED;
  if (VYN_NULL(type, "NULL handler")) return E_UNEXPECTED;
  QorUnicodeString displayName = QorMsgCatalog::BuildMessage("DraftCatalogNLS", kKey, nullptr, 0, "");
  QorAttributeInfos infos(type, kKey, displayName, 1, 0, 1, "");
  QorIZebAppSpecialKey_var key = QorZebAppKeyFactory::CreateAppSpecialKey(type, infos);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  ioKeys.push_back(QorIZebAppKey_var(key));
  return S_OK;
}

HRESULT QorEVynLayoutZebAppKeys::ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) {
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  QorIType_var type;
  if (VYN_FAILED_HR(GetType(type), "")) return E_UNEXPECTED;
  if (VYN_NULL(type, "NULL handler")) return E_UNEXPECTED;
  // The value does not depend on the description; the key must still give one.
  QorAttributeInfos description(type, "", "", 1, 0, 1, "");
  if (VYN_FAILED_HR(iKey->GetDescription(description), "")) return E_UNEXPECTED;
  QorPathElement path;
  if (VYN_FAILED_HR(iKey->GetPath(path), "")) return E_UNEXPECTED;
  QorIZebSheetsContainer_var layout(path.FindElement(IID_QorIZebSheetsContainer));
  if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
  int count = 0;
  if (VYN_FAILED_HR(layout->GetNumberOfSheets(count), "")) return E_UNEXPECTED;
  QorIHvlParmFactory_var factory = QorParmDictionary::GetVolatileFactory();
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIHvlParm_var parameter = factory->CreateInteger(kKey, count);
  if (VYN_NULL(parameter, "NULL handler")) return E_UNEXPECTED;
  QorIValue_var value(parameter);
  if (VYN_NULL(value, "NULL handler")) return E_UNEXPECTED;
  oValue = value;
  return S_OK;
}
