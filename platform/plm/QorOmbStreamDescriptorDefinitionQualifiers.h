// The qualifiers of a stream descriptor the object modeler defines for an object when it saves it,
// and the platform's arrays they are handed in.
#pragma once

#include "QorIOmbRepRefFormatManagement.h"
#include "QorUnicodeString.h"

#include <type_traits>
#include <vector>

/// The platform's default management of array elements given by pointer: the array keeps its own
/// copy of each element and frees it.
template <class T>
struct QorOmxDefaultCollectionManager {
  static T* Copy(const T* iElement) { return iElement ? new T(*iElement) : nullptr; }
  static void Free(T* iElement) { delete iElement; }
};

/// An array of elements given by pointer (0-based); what is appended is copied by the manager.
template <class P, class Manager = QorOmxDefaultCollectionManager<std::remove_pointer_t<P>>>
class QorOmxArray {
  static_assert(std::is_pointer_v<P>, "QorOmxArray holds elements given by pointer");

 public:
  using Element = std::remove_pointer_t<P>;
  QorOmxArray() = default;
  QorOmxArray(const QorOmxArray&) = delete;
  QorOmxArray& operator=(const QorOmxArray&) = delete;
  ~QorOmxArray() { RemoveAll(); }
  /// Appends a copy (a null element is not appended).
  void Append(const Element* iElement) {
    if (Element* copy = Manager::Copy(iElement)) m_elements.push_back(copy);
  }
  int Size() const { return static_cast<int>(m_elements.size()); }
  /// The element at a 0-based index (lent), null outside.
  const Element* operator[](int iIndex) const {
    return iIndex >= 0 && iIndex < Size() ? m_elements[static_cast<std::size_t>(iIndex)] : nullptr;
  }
  void RemoveAll() {
    for (Element* element : m_elements) Manager::Free(element);
    m_elements.clear();
  }

 private:
  std::vector<Element*> m_elements;
};

class QOR_OM_EXPORT QorOmbStreamDescriptorDefinitionQualifiers {
 public:
  /// A new set of qualifiers (deleted by the caller): the descriptor's format, a role, a kind and a
  /// flag. E_FAIL and null under the failure switch QorOmbTestSwitches::CreateQualifiers; S_OK and
  /// null under QorOmbTestSwitches::NullQualifiers.
  static HRESULT Create(QorOmbStreamDescriptorDefinitionQualifiers*& oQualifiers, QorOmbStreamDescriptorFormat iFormat,
                        const QorUnicodeString& iRole, const QorUnicodeString& iKind, int iFlag);
  QorOmbStreamDescriptorDefinitionQualifiers(const QorOmbStreamDescriptorDefinitionQualifiers& iOther);
  QorOmbStreamDescriptorDefinitionQualifiers& operator=(const QorOmbStreamDescriptorDefinitionQualifiers&) = default;
  ~QorOmbStreamDescriptorDefinitionQualifiers();

  QorOmbStreamDescriptorFormat GetFormat() const { return m_format; }
  const QorUnicodeString& GetRole() const { return m_role; }
  const QorUnicodeString& GetKind() const { return m_kind; }
  int GetFlag() const { return m_flag; }
  /// Qualifier objects alive in the process (for leak checks).
  static int Live();

 private:
  QorOmbStreamDescriptorDefinitionQualifiers();
  QorOmbStreamDescriptorFormat m_format = QorOmbStreamDescriptorFormat_AuthoringVisu;
  QorUnicodeString m_role;
  QorUnicodeString m_kind;
  int m_flag = 0;
};
