/*
 * Serves knowledge-language requests by reading and writing attributes of the PLM component behind
 * GetImpl(). The adapter keeps no state: the attribute accessors look the component up again at
 * each call, so they follow its current values. Without a component the getters answer an empty or
 * null result and the setters E_UNEXPECTED. The operations on elements and children are neutral
 * here, and a derived extension overrides those it can offer.
 */
#include "QorVynComponentExtIInstanceAdapter.h"

#include "QorITypeDictionary.h"
#include "QorKBEObjects.h"
#include "QorPLMComponent.h"

QOR_IMPLEMENT_CLASS(QorVynComponentExtIInstanceAdapter, TypeOfClass_DataExtension, QorIParmPublisher, "QorNull")

QorVynComponentExtIInstanceAdapter::QorVynComponentExtIInstanceAdapter() = default;
QorVynComponentExtIInstanceAdapter::~QorVynComponentExtIInstanceAdapter() = default;

HRESULT QorVynComponentExtIInstanceAdapter::AppendElement(QorBaseUnknown*) { return E_NOTIMPL; }
HRESULT QorVynComponentExtIInstanceAdapter::RemoveElement(QorBaseUnknown*) { return E_NOTIMPL; }
void QorVynComponentExtIInstanceAdapter::VisitChildren(QorIVisitor*, int) {}
void QorVynComponentExtIInstanceAdapter::VisitComponents(QorIVisitor*, int) {}
HRESULT QorVynComponentExtIInstanceAdapter::AddComponent(QorBaseUnknown*) { return E_NOTIMPL; }
HRESULT QorVynComponentExtIInstanceAdapter::RemoveComponent(QorBaseUnknown*) { return E_NOTIMPL; }
// S_OK with the list untouched: a caller sees no children rather than an error, and entries
// already in the list stay.
HRESULT QorVynComponentExtIInstanceAdapter::RetrieveDirectChildren(QorListValQorBaseUnknown_var&) { return S_OK; }

QorUnicodeString QorVynComponentExtIInstanceAdapter::GetLogicalName() {
  QorUnicodeString name;
  // The name stays empty when there is no component, which a caller cannot tell from an empty
  // "V_Name".
  if (QorPLMComponent* c = QorPLMComponent::Of(GetImpl())) c->GetAttribute("V_Name", name);
  return name;
}

HRESULT QorVynComponentExtIInstanceAdapter::SetLogicalName(const QorUnicodeString& iName) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c) return E_UNEXPECTED;
  c->SetAttribute("V_Name", iName);
  return S_OK;
}

QorIType_var QorVynComponentExtIInstanceAdapter::Type() {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  QorITypeDictionary_var dictionary = QorGlobalFunctions::GetTypeDictionary();
  if (!c || !dictionary) return nullptr;
  // The knowledge type is named after the PLM type: the late type without its "PCCMem" prefix.
  std::string name = c->LateType();
  static const std::string prefix = "PCCMem";
  // A match is accepted at position 0 only: "PCCMemVYNView" is looked up as "VYNView", a name
  // without the prefix unchanged.
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  QorIType_var type;
  if (FAILED(dictionary->FindType(QorUnicodeString(name.c_str()), type))) return nullptr;
  return type;
}

HRESULT QorVynComponentExtIInstanceAdapter::SetValue(const QorUnicodeString& iName, QorIValue* iValue) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c || !iValue) return E_UNEXPECTED;
  // The value is stored as its text, so GetValue gives back a text value whatever kind of value
  // came in.
  c->SetAttribute(iName.str(), iValue->AsString());
  return S_OK;
}

QorIValue_var QorVynComponentExtIInstanceAdapter::GetValue(const QorUnicodeString& iName) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  QorUnicodeString text;
  if (!c || !c->GetAttribute(iName.str(), text)) return nullptr;
  return QorKBEValue::MakeText(text);
}

QorBaseUnknown_var QorVynComponentExtIInstanceAdapter::GetOwner() { return QorBaseUnknown_var(GetImpl()); }

HRESULT QorVynComponentExtIInstanceAdapter::List(QorListVal<QorUnicodeString>& oNames) {
  // Only "V_Name" is announced, although GetValue and SetValue pass on whatever attribute name
  // they receive.
  oNames.Append(QorUnicodeString("V_Name"));
  return S_OK;
}

// The answer is a flag, 1 or 0, not a position in the names of List.
int QorVynComponentExtIInstanceAdapter::FindByName(const QorUnicodeString& iName) { return iName == "V_Name"; }
int QorVynComponentExtIInstanceAdapter::FindByNLSName(const QorUnicodeString& iNLSName) { return iNLSName == "Name"; }
