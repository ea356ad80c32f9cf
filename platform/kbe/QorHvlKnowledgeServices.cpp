/*
 * Implements the knowledge engine's services over QorKBEType and QorKBEInstance objects. Types are
 * looked up by name in the global dictionary, and dynamic attributes are read and written directly
 * on the instance behind a proxy. PLM objects are not made here: a maker registered under the
 * type's name is looked up and called, so registration has to come before NewPLMObject.
 * Process-wide flags let tests force failures and stay set until they are cleared or ResetAll is
 * called.
 */
#include "QorHvlKnowledgeServices.h"

#include "QorITypeDictionary.h"
#include "QorKBEObjects.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {
// Atomic because the services read these flags without taking a lock.
std::atomic<bool> g_isaFails{false};
std::atomic<bool> g_initializeFails{false};
std::atomic<bool> g_newObjectFails{false};

// The table of makers by exact type name; its lock guards every read and write of byType.
struct Makers {
  std::mutex lock;
  std::map<std::string, QorHvlPLMObjectMaker> byType;
  static Makers& Get() {
    // Never deleted, so the table stays usable for code that runs during static destruction. The
    // function-local static makes the first use thread-safe.
    static auto* makers = new Makers;  // lives to the end of the process
    return *makers;
  }
};
}  // namespace

HRESULT QorHvlTypeProtectedServices::RetrieveKnowledgeType(const QorUnicodeString& name, QorIType_var& oType) {
  oType = nullptr;
  QorITypeDictionary_var dictionary = QorGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return E_FAIL;
  return dictionary->FindType(name, oType);
}

// The failure flag is tested before the null check, so while it is set even a null type answers
// E_FAIL.
HRESULT QorHvlTypeProtectedServices::IsaSortOf(QorIType* type, const QorUnicodeString& name, bool& oAnswer) {
  oAnswer = false;
  if (g_isaFails) return E_FAIL;
  if (!type) return E_INVALIDARG;
  QorKBEType* known = QorKBEType::Of(type);
  // A QorKBEType answers for itself through its own IsaSortOf. For another QorIType implementation
  // only an equal name counts, and no base types are searched.
  oAnswer = known ? known->IsaSortOf(name) : type->Name() == name;
  return S_OK;
}

void QorHvlTypeProtectedServices::SetIsaSortOfFails(bool fails) { g_isaFails = fails; }

HRESULT QorHvlPLMNavPublicServices::RetrieveKnowledgeType(const QorUnicodeString& name, QorIType_var& oType) {
  return QorHvlTypeProtectedServices::RetrieveKnowledgeType(name, oType);
}

HRESULT QorHvlPLMCoreServices::InitializeAttributesWithBusinessLogic(QorIType* type, const void*,
                                                                     QorIInstance_var& oAttributes, const void*,
                                                                     const void*) {
  oAttributes = nullptr;
  if (!type) return E_INVALIDARG;
  if (g_initializeFails) return E_FAIL;
  // The new instance takes the type's name as its own name.
  oAttributes = QorKBEInstance::Make(type->Name(), type);
  return oAttributes ? S_OK : E_FAIL;
}

HRESULT QorHvlPLMCoreServices::RetrieveTypeFromProxy(QorBaseUnknown* proxy, QorIType_var& oType) {
  oType = nullptr;
  // The conversion to QorIInstance acts as the test for a knowledge instance: an object without
  // that interface gives a null handle.
  QorIInstance_var instance(proxy);
  if (!instance) return E_INVALIDARG;
  oType = instance->Type();
  return S_OK;
}

void QorHvlPLMCoreServices::SetInitializeFails(bool fails) { g_initializeFails = fails; }

HRESULT QorHvlObjectAttrReadUIServices::AddDynamicAttributeOnProxy(QorBaseUnknown* proxy, const QorUnicodeString& name,
                                                                   QorIType* type, QorIValue* value) {
  QorKBEInstance* instance = QorKBEInstance::Of(proxy);
  if (!instance || name.IsEmpty()) return E_INVALIDARG;
  // Value and type are stored by separate calls under the same name. Both follow the argument
  // checks, so a refused call changes neither.
  instance->SetDynamicAttribute(name, value);
  instance->SetDynamicAttributeType(name, type);
  return S_OK;
}

HRESULT QorHvlObjectAttrReadUIServices::GetDynamicAttributeOnProxy(QorBaseUnknown* proxy, const QorUnicodeString& name,
                                                                   QorIValue_var& oValue) {
  oValue = nullptr;
  QorKBEInstance* instance = QorKBEInstance::Of(proxy);
  if (!instance) return E_INVALIDARG;
  return instance->GetDynamicAttribute(name, oValue) ? S_OK : E_FAIL;
}

HRESULT QorHvlObjectAttrWriteServices::SetValueWithString(QorBaseUnknown* object, const QorUnicodeString& name,
                                                          const QorUnicodeString& text) {
  QorKBEInstance* instance = QorKBEInstance::Of(object);
  if (!instance) return E_INVALIDARG;
  // The text is stored as a text value whatever type was given to the attribute; nothing is parsed
  // or converted.
  instance->SetDynamicAttribute(name, QorKBEValue::MakeText(text));
  return S_OK;
}

HRESULT QorHvlPLMObjectOperationsServices::NewPLMObject(QorIType* type, QorBaseUnknown*, QorIInstance* attributes,
                                                        QorBaseUnknown_var& oObject, QorUnicodeString& oError, int,
                                                        const void*) {
  oObject = nullptr;
  if (!type || !attributes) return E_INVALIDARG;
  QorHvlPLMObjectMaker maker = nullptr;
  {
    // The lock covers the lookup only and is released before the maker runs. A maker may therefore
    // call RegisterMaker or NewPLMObject itself, which would otherwise lock the non-recursive
    // mutex twice.
    Makers& m = Makers::Get();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.byType.find(type->Name().str());
    if (it != m.byType.end()) maker = it->second;
  }
  // A forced failure gives the same message as a missing maker. oError is written only on these
  // failure paths and keeps its old text on success.
  if (g_newObjectFails || !maker) {
    oError = QorUnicodeString("No PLM object of type " + type->Name().str());
    return E_FAIL;
  }
  oObject = maker(type, attributes);
  if (!oObject) {
    oError = QorUnicodeString("The PLM object of type " + type->Name().str() + " could not be made");
    return E_FAIL;
  }
  return S_OK;
}

void QorHvlPLMObjectOperationsServices::RegisterMaker(const char* typeName, QorHvlPLMObjectMaker maker) {
  Makers& m = Makers::Get();
  std::lock_guard<std::mutex> guard(m.lock);
  // Registering a name again replaces the earlier maker.
  m.byType[typeName] = maker;
}

void QorHvlPLMObjectOperationsServices::SetNewPLMObjectFails(bool fails) { g_newObjectFails = fails; }

// Registered makers are kept; only the flags and the type dictionary go back to their initial
// state.
void QorKBETestSwitches::ResetAll() {
  g_isaFails = false;
  g_initializeFails = false;
  g_newObjectFails = false;
  QorKBETypeDictionary::ResetToBuiltIns();
}
