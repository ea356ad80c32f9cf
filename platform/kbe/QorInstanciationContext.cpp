/*
 * Keeps the creation arguments in one vector, in the order they were first added, which serves
 * lookup both by name and by position. Each argument carries a result beside its value, and
 * RetrieveArgument looks at the result first. Names stay unique because both ways of adding an
 * argument go through Find before they append.
 */
#include "QorInstanciationContext.h"

#include "QorKBEObjects.h"

HRESULT QorInstanciationContext::RetrieveArgument(int index, const QorUnicodeString& name,
                                                  QorIValue_var& oValue) const {
  const Argument* found = nullptr;
  if (index == -1) {
    for (const Argument& a : m_arguments)
      if (a.name == name) {
        found = &a;
        break;
      }
    if (!found) return E_FAIL;
  } else {
    if (index < 0 || index >= ArgumentCount()) return E_INVALIDARG;
    found = &m_arguments[static_cast<std::size_t>(index)];
  }
  // Any result other than S_OK, S_FALSE included, returns here with oValue as the caller passed
  // it.
  if (found->result != S_OK) return found->result;
  oValue = found->value;
  return S_OK;
}

// The pointer goes into the vector, so it holds only until an argument is added or removed.
QorInstanciationContext::Argument* QorInstanciationContext::Find(const QorUnicodeString& name) {
  for (Argument& a : m_arguments)
    if (a.name == name) return &a;
  return nullptr;
}

void QorInstanciationContext::SetArgument(const QorUnicodeString& name, QorIValue* value) {
  if (Argument* a = Find(name)) {
    a->value = value;
    // Lifts a result set earlier by SetArgumentResult, so the new value can be read.
    a->result = S_OK;
    return;
  }
  m_arguments.push_back({name, QorIValue_var(value), S_OK});
}

void QorInstanciationContext::SetTextArgument(const QorUnicodeString& name, const QorUnicodeString& text) {
  SetArgument(name, QorKBEValue::MakeText(text));
}

void QorInstanciationContext::SetObjectArgument(const QorUnicodeString& name, QorBaseUnknown* object) {
  SetArgument(name, QorKBEValue::MakeObject(object));
}

void QorInstanciationContext::SetArgumentResult(const QorUnicodeString& name, HRESULT result) {
  if (Argument* a = Find(name)) {
    // The value stays in place, so setting S_OK later makes it readable again.
    a->result = result;
    return;
  }
  m_arguments.push_back({name, QorIValue_var(), result});
}

void QorInstanciationContext::RemoveArgument(const QorUnicodeString& name) {
  for (auto it = m_arguments.begin(); it != m_arguments.end(); ++it)
    if (it->name == name) {
      // Later arguments move down one position: after removing position 0, the former position 2
      // answers to index 1. The iterator is invalid after this, hence the immediate return.
      m_arguments.erase(it);
      return;
    }
}
