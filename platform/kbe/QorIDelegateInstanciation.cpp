/*
 * Supplies the base that creation delegates derive from: it refuses to create or suppress objects
 * until a derived class overrides those methods, and it accepts every model. A derived class can
 * turn a type name into a type through RetrieveTypeToInstanciate, which asks the global type
 * dictionary.
 */
#include "QorIDelegateInstanciation.h"

#include "QorITypeDictionary.h"

QOR_DEFINE_INTERFACE(QorIHvlObject, QorBaseUnknown, "QorKBE",
                     {0x4b42e010, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x10}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlObject)
QOR_DEFINE_INTERFACE(QorIDelegateInstanciation, QorBaseUnknown, "QorKBE",
                     {0x4b42e011, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x11}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIDelegateInstanciation)

QOR_IMPLEMENT_CLASS(QorDelegateInstanciationAdapter, TypeOfClass_Implementation, QorIDelegateInstanciation, "QorNull")

QorDelegateInstanciationAdapter::QorDelegateInstanciationAdapter() = default;
QorDelegateInstanciationAdapter::~QorDelegateInstanciationAdapter() = default;

// oNewObject is left untouched, so a caller has to go by the result and not by the handle.
HRESULT QorDelegateInstanciationAdapter::Instanciate(const QorIHvlObject_var&, const QorUnicodeString&,
                                                     const QorUnicodeString&, QorIHvlObject_var&,
                                                     QorInstanciationContext*) {
  return E_NOTIMPL;
}

HRESULT QorDelegateInstanciationAdapter::ValidateModel(QorBaseUnknown*, QorUnicodeString& oMessage) {
  // Clears what an earlier validation may have left in the caller's string, so that acceptance
  // never comes with an old message.
  oMessage = QorUnicodeString();
  return S_OK;
}

HRESULT QorDelegateInstanciationAdapter::SuppressObject(QorBaseUnknown*) { return E_NOTIMPL; }

HRESULT QorDelegateInstanciationAdapter::RetrieveTypeToInstanciate(const QorUnicodeString& iTypeName,
                                                                   QorIType_var& oType) {
  // Cleared first so that the E_FAIL return for a missing dictionary also hands back null, not a
  // type from an earlier lookup.
  oType = nullptr;
  QorITypeDictionary_var dictionary = QorGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return E_FAIL;
  return dictionary->FindType(iTypeName, oType);
}
