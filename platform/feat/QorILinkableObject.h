// The linkable-object protocol of the object modeler: what an object tells so that links to it can
// be named, stored and resolved (its name, identifier, naming context, document and locator).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#include <string>
#include <vector>

class QorDocument;

/// A sequence of bytes, as the linkable-object protocol exchanges identifiers and infos.
class QOR_OM_EXPORT _SEQUENCE_octet {
 public:
  _SEQUENCE_octet() = default;
  /// The bytes of a text (without its terminating zero).
  explicit _SEQUENCE_octet(const std::string& iText) : m_bytes(iText.begin(), iText.end()) {}

  int length() const { return static_cast<int>(m_bytes.size()); }
  bool IsEmpty() const { return m_bytes.empty(); }
  unsigned char operator[](int iIndex) const { return m_bytes.at(static_cast<std::size_t>(iIndex)); }
  void Append(unsigned char iByte) { m_bytes.push_back(iByte); }
  /// The bytes as a text (for tests and traces).
  std::string ToString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

  friend bool operator==(const _SEQUENCE_octet& a, const _SEQUENCE_octet& b) { return a.m_bytes == b.m_bytes; }
  friend bool operator!=(const _SEQUENCE_octet& a, const _SEQUENCE_octet& b) { return !(a == b); }

 private:
  std::vector<unsigned char> m_bytes;
};

// Seventeen operations, in the platform's order.
#define QorILinkableObject_OPS(X)                                                                             \
  /** position 1: the object's name. */                                                                       \
  X(HRESULT, GetName, (QorUnicodeString & oName), (oName))                                                    \
  /** position 2: the object's name as it is bound in links. */                                               \
  X(HRESULT, GetName_B, (QorUnicodeString & oName), (oName))                                                  \
  /** position 3: records a link that points to the object. */                                                \
  X(HRESULT, AddInverseLink, (QorBaseUnknown * iLink), (iLink))                                               \
  /** position 4: forgets a link that pointed to the object. */                                               \
  X(HRESULT, RemoveInverseLink, (QorBaseUnknown * iLink), (iLink))                                            \
  /** position 5: appends the links that point to the object. */                                              \
  X(HRESULT, GetInverseLinks, (QorListValQorBaseUnknown_var & ioLinks), (ioLinks))                            \
  /** position 6: the symbolic link of the object, or null. */                                                \
  X(QorBaseUnknown_var, GetSymbolicLink, (), ())                                                              \
  /** position 7: the naming context of that name in which the object's identifier is resolved; lent. */      \
  X(QorBaseUnknown*, GetNamingContext, (const char* iContextName), (iContextName))                            \
  /** position 8: the object's identifier in its naming context, and whether one was given (1) or not (0). */ \
  X(void, GetIdentifier, (_SEQUENCE_octet & oIdentifier, unsigned char& oGiven), (oIdentifier, oGiven))       \
  /** position 9: the document that holds the object, or null; lent (no reference for the caller). */         \
  X(QorDocument*, GetDocument, (), ())                                                                        \
  /** position 10: the identifier of the object's last modification. */                                       \
  X(_SEQUENCE_octet, GetLastModificationId, (), ())                                                           \
  /** position 11: the kind of locator that finds the object again. */                                        \
  X(_SEQUENCE_octet, GetLocatorType, (), ())                                                                  \
  /** position 12: further locator information. */                                                            \
  X(_SEQUENCE_octet, GetAdditionalInfos, (), ())                                                              \
  /** position 13: appends the identifiers of the areas the object can fill. */                               \
  X(HRESULT, ListSupportedAreasIdentifier, (QorListVal<QorUnicodeString> & ioAreas), (ioAreas))               \
  /** position 14: non-zero when the area is filled. */                                                       \
  X(int, IsAFilledArea, (const QorUnicodeString& iArea), (iArea))                                             \
  /** position 15: fills an area. */                                                                          \
  X(HRESULT, FillArea, (const QorUnicodeString& iArea), (iArea))                                              \
  /** position 16: the name stored for the object. */                                                         \
  X(HRESULT, GetStoredName, (QorUnicodeString & oName), (oName))                                              \
  /** position 17: binds the objects the object points to outside its document. */                            \
  X(HRESULT, ExternalBindPointedObjects, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorILinkableObject, QorBaseUnknown, QorILinkableObject_OPS)
