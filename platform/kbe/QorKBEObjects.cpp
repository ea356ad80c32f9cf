/*
 * Implements the engine's types, instances and values as counted components. Each Make function
 * creates an object, fills its fields and passes it through Adopt, so the returned handle is its
 * sole owner. The Of functions go the other way, from an interface pointer back to the
 * implementation class, which gives access to what the interfaces do not offer, such as base types
 * and dynamic attributes.
 */
#include "QorKBEObjects.h"

QOR_IMPLEMENT_CLASS(QorKBEType, TypeOfClass_Implementation, QorIType, "QorNull")
QOR_IMPLEMENT_CLASS(QorKBEInstance, TypeOfClass_Implementation, QorIInstance, "QorNull")
QOR_IMPLEMENT_CLASS(QorKBEValue, TypeOfClass_Implementation, QorIValue, "QorNull")

namespace {
// Hands the creation reference of a new object to a handle.
template <class Handle, class C>
Handle Adopt(C* object) {
  // The handle's own reference has to exist before the creation reference is dropped, or the
  // object would be destroyed here.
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

QorIType_var QorKBEType::Make(const QorUnicodeString& name, QorIType* base, const QorUnicodeString& package) {
  auto* type = new QorKBEType;
  if (!type) return nullptr;
  type->m_name = name;
  type->m_base = base;
  type->m_package = package;
  return Adopt<QorIType_var>(type);
}

QorKBEType* QorKBEType::Of(QorBaseUnknown* object) {
  // The cast starts from the component's implementation object, not from the pointer given, and
  // yields null for a component of another class.
  return object ? dynamic_cast<QorKBEType*>(object->GetImpl()) : nullptr;
}

bool QorKBEType::IsaSortOf(const QorUnicodeString& name) const {
  if (m_name == name) return true;
  // Walks up the bases until one matches or there is none left: for C deriving from B deriving
  // from A, asking for "A" compares C, B and then A. Only names are compared; packages play no
  // part.
  for (QorKBEType* base = Of(m_base); base; base = Of(base->m_base))
    if (base->m_name == name) return true;
  return false;
}

QorKBEInstance* QorKBEInstance::Of(QorBaseUnknown* object) {
  return object ? dynamic_cast<QorKBEInstance*>(object->GetImpl()) : nullptr;
}

bool QorKBEInstance::GetDynamicAttribute(const QorUnicodeString& name, QorIValue_var& oValue) const {
  auto it = m_attributes.find(name.str());
  // An absent attribute leaves oValue unchanged, whereas one holding null sets it to null and
  // returns true.
  if (it == m_attributes.end()) return false;
  oValue = it->second;
  return true;
}

void QorKBEInstance::SetDynamicAttribute(const QorUnicodeString& name, QorIValue* value) {
  // A null value still makes an entry, so the attribute counts as present until
  // RemoveDynamicAttribute is called.
  m_attributes[name.str()] = value;
}

void QorKBEInstance::RemoveDynamicAttribute(const QorUnicodeString& name) {
  m_attributes.erase(name.str());
  // The type is erased too, so an attribute added again under this name does not inherit the old
  // one.
  m_attributeTypes.erase(name.str());
}

QorIType_var QorKBEInstance::GetDynamicAttributeType(const QorUnicodeString& name) const {
  auto it = m_attributeTypes.find(name.str());
  return it == m_attributeTypes.end() ? QorIType_var() : it->second;
}

void QorKBEInstance::SetDynamicAttributeType(const QorUnicodeString& name, QorIType* type) {
  // Kept apart from the values: a type alone does not make GetDynamicAttribute find the attribute.
  m_attributeTypes[name.str()] = type;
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
  // The text is not parsed, so a value made from "12" still answers 0 as a real and as an integer.
  value->m_text = text;
  return Adopt<QorIValue_var>(value);
}

QorIValue_var QorKBEValue::MakeObject(QorBaseUnknown* object) {
  auto* value = new QorKBEValue;
  if (!value) return nullptr;
  value->m_object = object;
  return Adopt<QorIValue_var>(value);
}

QorIValue_var QorKBEValue::MakeReal(double number) {
  auto* value = new QorKBEValue;
  if (!value) return nullptr;
  value->m_real = number;
  // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
  value->m_integer = static_cast<int>(number);
  // std::to_string writes six decimals, so 0.5 reads "0.500000"; AsReal keeps the full precision.
  value->m_text = QorUnicodeString(std::to_string(number));
  return Adopt<QorIValue_var>(value);
}

QorIValue_var QorKBEValue::MakeInteger(int number) {
  auto* value = new QorKBEValue;
  if (!value) return nullptr;
  value->m_integer = number;
  // The number fills all three forms, so 3 answers 3, 3.0 and "3".
  value->m_real = number;
  value->m_text = QorUnicodeString(std::to_string(number));
  return Adopt<QorIValue_var>(value);
}
