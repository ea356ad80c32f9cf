#include "QorKBEObjects.h"

QOR_IMPLEMENT_CLASS(QorKBEType, TypeOfClass_Implementation, QorIType, "QorNull")
QOR_IMPLEMENT_CLASS(QorKBEInstance, TypeOfClass_Implementation, QorIInstance, "QorNull")
QOR_IMPLEMENT_CLASS(QorKBEValue, TypeOfClass_Implementation, QorIValue, "QorNull")

namespace {
// Hands the creation reference of a new object to a handle.
template <class Handle, class C>
Handle Adopt(C* object) {
  Handle handle(object);
  if (object) object->Release();
  return handle;
}
}  // namespace

QorIType_var QorKBEType::Make(const QorUnicodeString& name) {
  auto* type = new QorKBEType;
  if (!type) return nullptr;
  type->m_name = name;
  return Adopt<QorIType_var>(type);
}

QorIInstance_var QorKBEInstance::Make(const QorUnicodeString& logicalName, QorIType* type) {
  auto* instance = new QorKBEInstance;
  if (!instance) return nullptr;
  instance->m_name = logicalName;
  instance->m_type = type;
  return Adopt<QorIInstance_var>(instance);
}

HRESULT QorKBEInstance::SetLogicalName(const QorUnicodeString& name) {
  m_name = name;
  return S_OK;
}

QorIValue_var QorKBEValue::MakeText(const QorUnicodeString& text) {
  auto* value = new QorKBEValue;
  if (!value) return nullptr;
  value->m_text = text;
  return Adopt<QorIValue_var>(value);
}

QorIValue_var QorKBEValue::MakeObject(QorBaseUnknown* object) {
  auto* value = new QorKBEValue;
  if (!value) return nullptr;
  value->m_object = object;
  return Adopt<QorIValue_var>(value);
}
