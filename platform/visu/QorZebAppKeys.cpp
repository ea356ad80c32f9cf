// Application keys: the key objects and their factory, the platform's adapters and their switches.
#include "QorIPLMComponent.h"
#include "QorIZebAppKey.h"
#include "QorIZebAppKeys.h"
#include "QorKBEObjects.h"
#include "QorPathElement.h"
#include "QorZebAppKeyFactory.h"
#include "QorZebAppKeysPLMAdapter.h"
#include "QorZebAppKeysTestSwitches.h"

#include <algorithm>

// Builds key objects that carry an attribute description and a display path, and answers which
// keys an object has and what their values are. The factory methods share one construction routine
// and hand the result back in a counted handle. The base adapter gets its keys from CreateKeys and
// computes a value only for a key whose name is among them. The PLM adapter puts two fixed keys
// ahead of those, answers them itself and passes other keys to the base. Failure switches, shared
// by the whole process, can make several of these steps fail on demand.
QOR_DEFINE_INTERFACE(QorIZebAppKey, QorBaseUnknown, "QorVisu",
                     {0x7a3c0010, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10}})
QOR_DEFINE_INTERFACE(QorIZebAppSpecialKey, QorIZebAppKey, "QorVisu",
                     {0x7a3c0011, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11}})
QOR_DEFINE_INTERFACE(QorIZebAppKeys, QorBaseUnknown, "QorVisu",
                     {0x7a3c0012, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x12}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebAppKey)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebAppSpecialKey)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebAppKeys)

QorFailureSwitch QorZebAppKeysTestSwitches::GetType("QorZebAppKeysAdapter::GetType");
// Unlike GetType, this switch makes the call succeed with a null type, so callers have to test the
// handle as well as the HRESULT.
QorFailureSwitch QorZebAppKeysTestSwitches::NullType("QorZebAppKeysAdapter::GetType (null type)");
QorFailureSwitch QorZebAppKeysTestSwitches::CreateKey("QorZebAppKeyFactory::Create");
QorFailureSwitch QorZebAppKeysTestSwitches::GetDescription("QorIZebAppKey::GetDescription");
QorFailureSwitch QorZebAppKeysTestSwitches::GetPath("QorIZebAppKey::GetPath");

void QorZebAppKeysTestSwitches::ResetAll() {
  // The list is written out by hand: a switch left out of it would keep its state after a reset.
  for (QorFailureSwitch* s : {&GetType, &NullType, &CreateKey, &GetDescription, &GetPath}) s->Reset();
}

QorAttributeInfos::QorAttributeInfos(QorIType* iType, const QorUnicodeString& iName,
                                     const QorUnicodeString& iDisplayName, unsigned char iShown,
                                     unsigned char iEditable, unsigned char iComputed,
                                     const QorUnicodeString& iDescription)
    : m_type(iType),
      m_name(iName),
      m_displayName(iDisplayName),
      m_shown(iShown),
      m_editable(iEditable),
      m_computed(iComputed),
      m_description(iDescription) {}

// ---- keys -----------------------------------------------------------------------------------------

/// A key: its description and the path through which it is shown.
class QorZebAppKey : public QorIZebAppSpecialKey {
  QOR_DECLARE_CLASS(QorZebAppKey)
 public:
  // The caller receives the creation reference and must release it once a handle holds the key.
  static QorZebAppKey* Make(QorIType* iType, const QorAttributeInfos& iInfos) {
    if (QorZebAppKeysTestSwitches::CreateKey.ShouldFail() || !iType) return nullptr;
    auto* key = new QorZebAppKey;
    if (!key) return nullptr;
    key->m_infos = iInfos;
    // Must follow the copy above, which would otherwise overwrite iType with the type held in
    // iInfos.
    key->m_infos.SetType(iType);
    return key;
  }
  HRESULT GetDescription(QorAttributeInfos& ioInfos) override {
    if (QorZebAppKeysTestSwitches::GetDescription.ShouldFail()) return E_FAIL;
    ioInfos = m_infos;
    return S_OK;
  }
  HRESULT GetPath(QorPathElement& ioPath) override {
    if (QorZebAppKeysTestSwitches::GetPath.ShouldFail()) return E_FAIL;
    // Elements are added without clearing ioPath first, so a caller that wants only this key's
    // path passes an empty one.
    for (const QorBaseUnknown_var& element : m_path.GetElements()) ioPath.AddChildElement(element);
    return S_OK;
  }
  HRESULT SetPath(const QorPathElement& iPath) override {
    m_path = iPath;
    return S_OK;
  }
  HRESULT GetName(QorUnicodeString& oName) override {
    oName = m_infos.GetName();
    return S_OK;
  }

 private:
  QorAttributeInfos m_infos;
  QorPathElement m_path;
};
QOR_IMPLEMENT_CLASS(QorZebAppKey, TypeOfClass_Implementation, QorIZebAppSpecialKey, "QorNull")

QorIZebAppSpecialKey_var QorZebAppKeyFactory::CreateAppSpecialKey(QorIType* iType, const QorAttributeInfos& iInfos) {
  QorZebAppKey* key = QorZebAppKey::Make(iType, iInfos);
  if (!key) return nullptr;
  QorIZebAppSpecialKey_var handle(key);
  // The handle holds its own reference by now; without this Release the creation reference would
  // keep the key alive for good.
  key->Release();
  return handle;
}

QorIZebAppKey_var QorZebAppKeyFactory::CreateAppPLMKey(QorIType* iType, const QorAttributeInfos& iInfos) {
  QorZebAppKey* key = QorZebAppKey::Make(iType, iInfos);
  if (!key) return nullptr;
  QorIZebAppKey_var handle(key);
  key->Release();
  return handle;
}

// ---- adapters -------------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebAppKeysAdapter, TypeOfClass_StatelessExtension, QorIZebAppKeys, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebAppKeysPLMAdapter, TypeOfClass_StatelessExtension, QorZebAppKeysAdapter,
                                 "QorNull")

QorZebAppKeysAdapter::QorZebAppKeysAdapter() = default;
QorZebAppKeysAdapter::~QorZebAppKeysAdapter() = default;

HRESULT QorZebAppKeysAdapter::GetType(QorIType_var& oType) {
  if (QorZebAppKeysTestSwitches::GetType.ShouldFail()) return E_FAIL;
  if (QorZebAppKeysTestSwitches::NullType.ShouldFail()) {
    oType = nullptr;
    return S_OK;
  }
  oType = QorKBEType::Make("AppKey");
  return S_OK;
}

QorUnicodeString QorZebAppKeysAdapter::NameOf(const QorIZebAppKey_var& iKey) {
  QorUnicodeString name;
  // A null key yields an empty name, which lets callers ask for the name before they test the key.
  if (iKey) iKey->GetName(name);
  return name;
}

HRESULT QorZebAppKeysAdapter::GetListOfKey(std::vector<QorIZebAppKey_var>& oKeys) {
  oKeys.clear();
  return CreateKeys(oKeys);
}

// Keys are matched by name, not by identity, because CreateKeys builds new objects on each call. A
// key from an earlier GetListOfKey is therefore still accepted.
HRESULT QorZebAppKeysAdapter::GetValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) {
  if (!iKey) return E_INVALIDARG;
  QorUnicodeString name = NameOf(iKey);
  // An empty name is refused before the search, since it would match any unnamed key in the list.
  if (name.IsEmpty()) return E_FAIL;
  std::vector<QorIZebAppKey_var> own;
  if (FAILED(CreateKeys(own))) return E_FAIL;
  bool ours = std::any_of(own.begin(), own.end(), [&](const QorIZebAppKey_var& k) { return NameOf(k) == name; });
  return ours ? ComputeKeyValue(iKey, oValue) : E_FAIL;
}

HRESULT QorZebAppKeysAdapter::ComputeKeyValue(const QorIZebAppKey_var&, QorIValue_var&) { return E_FAIL; }

// Adds no keys and still succeeds, so with this body GetValue finds no match and returns E_FAIL
// for a named key.
HRESULT QorZebAppKeysAdapter::CreateKeys(std::vector<QorIZebAppKey_var>&) { return S_OK; }

QorZebAppKeysPLMAdapter::QorZebAppKeysPLMAdapter() = default;
QorZebAppKeysPLMAdapter::~QorZebAppKeysPLMAdapter() = default;

const std::vector<QorUnicodeString>& QorZebAppKeysPLMAdapter::PLMKeyNames() {
  // The order matters: GetValue treats entry 0 as the identifier and any other entry as the type,
  // so a third name added here would return the type text.
  static const std::vector<QorUnicodeString> names = {"PLMIdentifier", "PLMType"};
  return names;
}

// On failure oKeys may be partly filled: if the second key cannot be made, the result is E_FAIL
// with one key in the list.
HRESULT QorZebAppKeysPLMAdapter::GetListOfKey(std::vector<QorIZebAppKey_var>& oKeys) {
  oKeys.clear();
  QorIType_var type;
  HRESULT hr = GetType(type);
  if (FAILED(hr)) return hr;
  if (!type) return E_FAIL;
  for (const QorUnicodeString& name : PLMKeyNames()) {
    QorIZebAppKey_var key =
        QorZebAppKeyFactory::CreateAppPLMKey(type, QorAttributeInfos(type, name, name, 1, 0, 1, ""));
    if (!key) return E_FAIL;
    oKeys.push_back(key);
  }
  return CreateKeys(oKeys);
}

HRESULT QorZebAppKeysPLMAdapter::GetValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) {
  QorUnicodeString name = NameOf(iKey);
  const std::vector<QorUnicodeString>& plm = PLMKeyNames();
  // A null key also goes to the base, which returns E_INVALIDARG. "PLMType" is found and handled
  // below, even if CreateKeys supplies a key of the same name.
  if (!iKey || std::find(plm.begin(), plm.end(), name) == plm.end())
    return QorZebAppKeysAdapter::GetValue(iKey, oValue);
  QorIPLMComponent_var component(GetImpl());
  // Applies to both names, so an object without this interface gets no "PLMType" value either,
  // though that branch never uses component.
  if (!component) return E_FAIL;
  QorUnicodeString text;
  if (name == plm[0]) {
    QorIAdpPLMIdentificator_var identifier;
    if (FAILED(component->GetAdpID(identifier)) || !identifier || FAILED(identifier->GetIdentifierText(text)))
      return E_FAIL;
  } else {
    text = QorOMRuntime::LateTypeOf(GetImpl());
  }
  oValue = QorKBEValue::MakeText(text);
  return oValue ? S_OK : E_FAIL;
}
