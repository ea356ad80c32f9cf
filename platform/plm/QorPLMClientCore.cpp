// The client core's key registry, identifiers, roots bags, loadable-data keys and component services.
#include "QorIAdpPLMIdentificator.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIPLMComponent.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMComponent.h"
#include "QorPLMIdentifierServices.h"
#include "QorPLMTestSwitches.h"

#include <atomic>
#include <map>
#include <mutex>

// ---- key registry ----------------------------------------------------------------------------

namespace {
struct KeyRegistry {
  std::mutex lock;
  std::map<std::string, QorUnicodeString> keys;
  KeyRegistry() { Defaults(); }
  void Defaults() {
    keys.clear();
    for (const char* key : {"RFLPLMFunctional", "RFLNMVLogical", "PRODUCT", "VYNModeler03"}) keys[key] = key;
  }
  static KeyRegistry& Get() {
    static auto* registry = new KeyRegistry;  // lives to the end of the process
    return *registry;
  }
};
}  // namespace

bool QorPLMClientCoreKeyRegistration::IsKeyDeclared(const QorUnicodeString& iKey, QorUnicodeString& oDeclaredText) {
  KeyRegistry& r = KeyRegistry::Get();
  std::lock_guard guard(r.lock);
  auto it = r.keys.find(iKey.str());
  if (it == r.keys.end()) return false;
  oDeclaredText = it->second;
  return true;
}

void QorPLMClientCoreKeyRegistration::DeclareKey(const QorUnicodeString& iKey, const QorUnicodeString& iDeclaredText) {
  KeyRegistry& r = KeyRegistry::Get();
  std::lock_guard guard(r.lock);
  r.keys[iKey.str()] = iDeclaredText;
}

void QorPLMClientCoreKeyRegistration::UndeclareKey(const QorUnicodeString& iKey) {
  KeyRegistry& r = KeyRegistry::Get();
  std::lock_guard guard(r.lock);
  r.keys.erase(iKey.str());
}

void QorPLMClientCoreKeyRegistration::RestoreDefaults() {
  KeyRegistry& r = KeyRegistry::Get();
  std::lock_guard guard(r.lock);
  r.Defaults();
}

/// True when the text is the declared text of some key.
bool QorPLMIsDeclaredKeyText(const QorUnicodeString& iText) {
  KeyRegistry& r = KeyRegistry::Get();
  std::lock_guard guard(r.lock);
  for (const auto& [key, text] : r.keys)
    if (text == iText) return true;
  return false;
}

// ---- identifiers ------------------------------------------------------------------------------

namespace {
/// The names of a PLM object's type, as its identifier keeps them.
struct QorPLMTypeNames {
  std::string lateType;  // empty: the identifier knows no type
  std::string kind;
};

const char* KindName(QorPLMKind iKind) {
  switch (iKind) {
    case QorPLMKind::Reference:
      return "Reference";
    case QorPLMKind::Instance:
      return "Instance";
    case QorPLMKind::RepReference:
      return "RepReference";
    case QorPLMKind::RepInstance:
      return "RepInstance";
    case QorPLMKind::Connection:
      return "Connection";
    case QorPLMKind::Foreign:
      break;
  }
  return "Foreign";
}
}  // namespace

/// A type object: a component of its own that answers QorIAdpPLMType.
class QorPLMTypeObject : public QorIAdpPLMType {
  QOR_DECLARE_CLASS(QorPLMTypeObject)
 public:
  HRESULT GetNames(QorUnicodeString& oLateType, QorUnicodeString& oTypeName, QorUnicodeString& oKind) override {
    oLateType = oTypeName = oKind = QorUnicodeString();
    if (QorPLMTestSwitches::GetTypeNames.ShouldFail()) return E_FAIL;
    std::string name = m_names.lateType;
    if (name.rfind("PCCMem", 0) == 0) name.erase(0, 6);
    oLateType = m_names.lateType.c_str();
    oTypeName = name.c_str();
    oKind = m_names.kind.c_str();
    return S_OK;
  }
  QorPLMTypeNames m_names;
};
QOR_IMPLEMENT_CLASS(QorPLMTypeObject, TypeOfClass_Implementation, QorIAdpPLMType, "QorNull")

/// An identifier object: a component of its own that answers QorIAdpPLMIdentificator.
class QorPLMIdentifierObject : public QorIAdpPLMIdentificator {
  QOR_DECLARE_CLASS(QorPLMIdentifierObject)
 public:
  HRESULT CompareIdentifier(QorBaseUnknown* iOther, unsigned char& ioSame) override {
    return QorPLMIdentifierServices::Compare(this, iOther, ioSame);
  }
  HRESULT GetIdentifierText(QorUnicodeString& oText) override {
    oText = m_text;
    return S_OK;
  }
  int IsSameAs(QorBaseUnknown* iOther) override {
    QorIAdpPLMIdentificator_var other(iOther);
    if (!other) return 0;
    QorUnicodeString text;
    return SUCCEEDED(other->GetIdentifierText(text)) && text == m_text ? 1 : 0;
  }
  HRESULT GetType(QorIAdpPLMType_var& oType) override {
    oType = nullptr;
    if (m_type.lateType.empty()) return E_FAIL;
    if (QorPLMTestSwitches::GetIdentifierType.ShouldFail()) return E_FAIL;
    QorBaseUnknown* raw = QorPLMTypeObject::CreateItself();
    if (!raw) return E_FAIL;
    static_cast<QorPLMTypeObject*>(raw)->m_names = m_type;
    oType = QorIAdpPLMType_var(raw);
    raw->Release();
    return oType ? S_OK : E_FAIL;
  }
  QorUnicodeString m_text;
  QorPLMTypeNames m_type;
};
QOR_IMPLEMENT_CLASS(QorPLMIdentifierObject, TypeOfClass_Implementation, QorIAdpPLMIdentificator, "QorNull")

namespace {
QorIAdpPLMIdentificator_var MakeIdentificator(const QorUnicodeString& iText, const QorPLMTypeNames& iType) {
  QorBaseUnknown* raw = QorPLMIdentifierObject::CreateItself();
  if (!raw) return QorIAdpPLMIdentificator_var();
  auto* identifier = static_cast<QorPLMIdentifierObject*>(raw);
  identifier->m_text = iText;
  identifier->m_type = iType;
  QorIAdpPLMIdentificator_var id(raw);
  raw->Release();
  return id;
}
}  // namespace

QorIAdpPLMIdentificator_var QorPLMMakeIdentificator(const QorUnicodeString& iText) {
  return MakeIdentificator(iText, QorPLMTypeNames());
}

QorIAdpPLMIdentificator_var QorPLMMakeIdentificatorOf(QorBaseUnknown* iComponent) {
  QorPLMComponent* component = QorPLMComponent::Of(iComponent);
  if (!component) return QorIAdpPLMIdentificator_var();
  return MakeIdentificator(component->Identifier().c_str(),
                           QorPLMTypeNames{component->LateType(), KindName(component->Kind())});
}

namespace {
std::atomic<QorPLMComponentInterfacesServices::HolderResolver> g_holderResolver{nullptr};
}

void QorPLMComponentInterfacesServices::SetHolderResolver(HolderResolver iResolver) {
  g_holderResolver.store(iResolver);
}

HRESULT QorPLMComponentInterfacesServices::GetPLMComponentOf(QorBaseUnknown* iObject,
                                                             QorIPLMComponent_var& oComponent) {
  oComponent = nullptr;
  if (QorPLMTestSwitches::GetPLMComponentOf.ShouldFail()) return E_FAIL;
  oComponent = QorIPLMComponent_var(iObject);
  if (!oComponent && iObject) {
    if (HolderResolver resolver = g_holderResolver.load()) oComponent = QorIPLMComponent_var(resolver(iObject));
  }
  return oComponent ? S_OK : E_FAIL;
}

// ---- roots bag ----------------------------------------------------------------------------------

HRESULT QorOmbLifeCycleRootsBag::InsertRoot(QorBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  if (Contains(iObject)) return S_FALSE;
  m_roots.Append(QorBaseUnknown_var(iObject->GetImpl()));
  return S_OK;
}

bool QorOmbLifeCycleRootsBag::Contains(QorBaseUnknown* iObject) const {
  if (!iObject) return false;
  for (const QorBaseUnknown_var& root : m_roots)
    if (root.Get() == iObject->GetImpl()) return true;
  return false;
}

// ---- loadable-data keys ------------------------------------------------------------------------

namespace {
std::atomic<int> g_liveKeys{0};
}

HRESULT QorOmbLoadableDataUniqueKey::Create(QorOmbLoadableDataUniqueKey*& oKey,
                                            QorOmbStreamDescriptorFormat iDescriptorFormat,
                                            const QorUnicodeString& iKeyName, const QorUnicodeString& iFormat,
                                            int iFlag) {
  oKey = nullptr;
  if (QorPLMTestSwitches::CreateLoadableDataKey.ShouldFail()) return E_FAIL;
  auto* key = new QorOmbLoadableDataUniqueKey;
  key->m_descriptorFormat = iDescriptorFormat;
  key->m_keyName = iKeyName;
  key->m_format = iFormat;
  key->m_flag = iFlag;
  ++g_liveKeys;
  oKey = key;
  return S_OK;
}

QorOmbLoadableDataUniqueKey::~QorOmbLoadableDataUniqueKey() { --g_liveKeys; }

int QorOmbLoadableDataUniqueKey::LiveKeys() { return g_liveKeys.load(); }
