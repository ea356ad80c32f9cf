/*
 * Keeps a path as a root-first list of handles with a 1-based cursor for reading it in either
 * direction. The Init methods place the cursor, and the Next methods return the element under it
 * before stepping, so an Init call has to come first on a new path. A cursor at 0 or past the last
 * element ends the reading. Brothers sit in a list of their own that the cursor does not visit.
 */
#include "QorPathElement.h"

QorPathElement::QorPathElement() = default;
QorPathElement::QorPathElement(const QorPathElement& iOther) = default;
QorPathElement& QorPathElement::operator=(const QorPathElement& iOther) = default;
QorPathElement::~QorPathElement() = default;

int QorPathElement::GetSize() const { return m_elements.Size(); }

QorBaseUnknown* QorPathElement::GetElement(int iIndex) const {
  if (iIndex < 1 || iIndex > m_elements.Size()) return nullptr;
  return m_elements[iIndex].Get();
}

void QorPathElement::AddChildElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond) {
  if (!iObject) return;
  m_elements.Append(QorBaseUnknown_var(iObject));
  if (iSecond) m_elements.Append(QorBaseUnknown_var(iSecond));
}

void QorPathElement::AddFatherElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond) {
  if (!iObject) return;
  int added = 1;
  m_elements.InsertAt(1, QorBaseUnknown_var(iObject));
  if (iSecond) {
    m_elements.InsertAt(2, QorBaseUnknown_var(iSecond));
    ++added;
  }
  // With B, C and the cursor on C (2), adding A and X gives A, X, B, C and position 4, still C. A
  // cursor at 0 stays there, since no reading is under way.
  if (m_position > 0) m_position += added;
}

void QorPathElement::InitToLeafElement() { m_position = m_elements.Size(); }

void QorPathElement::InitToLeafObject() { m_position = m_elements.Size() > 1 ? m_elements.Size() - 1 : 0; }

QorBaseUnknown* QorPathElement::NextFatherElement() {
  if (m_position < 1 || m_position > m_elements.Size()) return nullptr;
  // The step comes after the read: at the root this returns element 1 and leaves 0, so the next
  // call gives null.
  return m_elements[m_position--].Get();
}

// Goes through the copy constructor, so the brothers and the reading position are copied as well,
// unlike in GetSubPath.
QorPathElement* QorPathElement::Clone() const { return new QorPathElement(*this); }

void QorPathElement::RemoveAll() {
  m_elements.RemoveAll();
  m_brothers.RemoveAll();
  m_position = 0;
}

QorBaseUnknown* QorPathElement::FindElement(const IID& iIID) const {
  for (int i = m_elements.Size(); i >= 1; --i) {
    QorBaseUnknown* element = m_elements[i];
    if (!element) continue;
    void* answer = nullptr;
    if (SUCCEEDED(element->QueryInterface(iIID, &answer)) && answer) {
      // The query serves only as a yes or no, so its reference is given back at once; the path's
      // own handle keeps the element alive.
      static_cast<QorBaseUnknown*>(answer)->Release();
      return element;
    }
  }
  return nullptr;
}

void QorPathElement::InitToTopElement() { m_position = m_elements.Size() > 0 ? 1 : 0; }

QorBaseUnknown* QorPathElement::NextChildElement() {
  if (m_position < 1 || m_position > m_elements.Size()) return nullptr;
  return m_elements[m_position++].Get();
}

QorPathElement* QorPathElement::GetSubPath(const char* iInterfaceName) const {
  if (!iInterfaceName) return nullptr;
  // Searching from the leaf gives the longest match: if the root and the second of three elements
  // answer, the result holds two elements.
  for (int i = m_elements.Size(); i >= 1; --i) {
    QorBaseUnknown* element = m_elements[i].Get();
    void* answer = nullptr;
    if (!element || FAILED(element->QueryInterface(iInterfaceName, &answer)) || !answer) continue;
    static_cast<QorBaseUnknown*>(answer)->Release();
    auto* sub = new QorPathElement;
    for (int j = 1; j <= i; ++j) sub->m_elements.Append(m_elements[j]);
    return sub;
  }
  return nullptr;
}

HRESULT QorPathElement::RemoveElement(QorBaseUnknown* iObject) {
  if (!iObject) return S_FALSE;
  // Components are compared rather than pointers, so an element is found even when it is held
  // through another interface of the same object.
  const QorBaseUnknown* component = iObject->GetImpl();
  for (int i = 1; i <= m_elements.Size(); ++i) {
    if (!m_elements[i] || m_elements[i]->GetImpl() != component) continue;
    m_elements.RemovePosition(i);
    // Removing A from A, B, C with the cursor on C moves it from 3 to 2, still C. If C itself
    // goes, the next line brings the cursor back from 3 to the new leaf at 2.
    if (m_position > i) --m_position;
    if (m_position > m_elements.Size()) m_position = m_elements.Size();
    return S_OK;
  }
  return S_FALSE;
}

void QorPathElement::AddBrotherElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond) {
  if (!iObject) return;
  m_brothers.Append(QorBaseUnknown_var(iObject));
  if (iSecond) m_brothers.Append(QorBaseUnknown_var(iSecond));
}
