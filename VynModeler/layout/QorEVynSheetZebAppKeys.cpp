// The "numSheet" keys of sheets and of sheet instances.
#include "layout/QorEVynSheetZebAppKeys.h"
#include "layout/QorEVynSheetInstanceZebAppKeys.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIHvlParmFactory.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebSheetsContainer.h"
#include "QorIZebViewsContainer.h"
#include "QorMsgCatalog.h"
#include "QorPathElement.h"
#include "QorZebAppKeyFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetZebAppKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIZebAppKeys, QorEVynSheetZebAppKeys)
QOR_IMPLEMENT_CLASS(QorEVynSheetInstanceZebAppKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIZebAppKeys, QorEVynSheetInstanceZebAppKeys)

namespace {

const char kKey[] = "numSheet";

/// Appends the "numSheet" key of the object's key type.
HRESULT CreateNumberKey(QorZebAppKeysPLMAdapter& iKeys, std::vector<QorIZebAppKey_var>& ioKeys) {
  QorIType_var type;
  if (VYN_FAILED_HR(iKeys.GetType(type), "")) return E_UNEXPECTED;
  if (VYN_NULL(type, "NULL handler")) return E_UNEXPECTED;
  QorUnicodeString displayName = QorMsgCatalog::BuildMessage("DraftCatalogNLS", kKey, nullptr, 0, "");
  QorAttributeInfos infos(type, kKey, displayName, 1, 0, 1, "");
  QorIZebAppSpecialKey_var key = QorZebAppKeyFactory::CreateAppSpecialKey(type, infos);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  ioKeys.push_back(QorIZebAppKey_var(key));
  return S_OK;
}

/// The checks both objects make on the key before they number: the key, the key type, and the
/// key's own description.
HRESULT CheckKey(QorZebAppKeysPLMAdapter& iKeys, const QorIZebAppKey_var& iKey) {
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  QorIType_var type;
  if (VYN_FAILED_HR(iKeys.GetType(type), "")) return E_UNEXPECTED;
  if (VYN_NULL(type, "NULL handler")) return E_UNEXPECTED;
  QorAttributeInfos description(type, "", "", 1, 0, 1, "");
  if (VYN_FAILED_HR(iKey->GetDescription(description), "")) return E_UNEXPECTED;
  return S_OK;
}

/// The number as an integer volatile parameter "numSheet", handed out as a value.
HRESULT NumberValue(int iNumber, QorIValue_var& oValue) {
  QorIHvlParmFactory_var factory = QorParmDictionary::GetVolatileFactory();
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIHvlParm_var parameter = factory->CreateInteger(kKey, iNumber);
  if (VYN_NULL(parameter, "NULL handler")) return E_UNEXPECTED;
  QorIValue_var value(parameter);
  if (VYN_NULL(value, "NULL handler")) return E_UNEXPECTED;
  oValue = value;
  return S_OK;
}

}  // namespace

// ---- sheet ----------------------------------------------------------------------------------------

QorEVynSheetZebAppKeys::QorEVynSheetZebAppKeys() = default;
QorEVynSheetZebAppKeys::~QorEVynSheetZebAppKeys() = default;

HRESULT QorEVynSheetZebAppKeys::CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) {
  return CreateNumberKey(*this, ioKeys);
}

HRESULT QorEVynSheetZebAppKeys::ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) {
  if (FAILED(CheckKey(*this, iKey))) return E_UNEXPECTED;
  QorPathElement path;
  if (VYN_FAILED_HR(iKey->GetPath(path), "")) return E_UNEXPECTED;
  QorIZebSheetsContainer_var layout(path.FindElement(IID_QorIZebSheetsContainer));
  if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var sheetInstance(path.FindElement(IID_QorIVynSheetInstance));
  if (VYN_NULL(sheetInstance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var views(path.FindElement(IID_QorIZebViewsContainer));
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  // The path must show this sheet.
  if (VYN_FALSE(views->GetImpl() == GetImpl(), "")) return E_UNEXPECTED;
  int number = 0;
  if (VYN_FAILED_HR(layout->GetSheetNumber(sheetInstance, number), "")) return E_UNEXPECTED;
  return NumberValue(number, oValue);
}

// ---- sheet instance ---------------------------------------------------------------------------------

QorEVynSheetInstanceZebAppKeys::QorEVynSheetInstanceZebAppKeys() = default;
QorEVynSheetInstanceZebAppKeys::~QorEVynSheetInstanceZebAppKeys() = default;

HRESULT QorEVynSheetInstanceZebAppKeys::CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) {
  return CreateNumberKey(*this, ioKeys);
}

HRESULT QorEVynSheetInstanceZebAppKeys::ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) {
  if (FAILED(CheckKey(*this, iKey))) return E_UNEXPECTED;
  QorIVynSheetInstance_var sheetInstance(GetImpl());
  if (VYN_NULL(sheetInstance, "NULL handler")) return E_UNEXPECTED;
  QorIZebSheetsContainer_var layout(sheetInstance->GetLayout());
  if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
  int number = 0;
  if (VYN_FAILED_HR(layout->GetSheetNumber(QorBaseUnknown_var(GetImpl()), number), "")) return E_UNEXPECTED;
  return NumberValue(number, oValue);
}
