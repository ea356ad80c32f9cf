// A path of components from a root down to an object (the root first, the leaf last), as the
// drawing infrastructure passes it around. A plain object owned by whoever made it; it holds a
// reference on each of its elements.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorPathElement {
 public:
  QorPathElement();
  QorPathElement(const QorPathElement& iOther);
  QorPathElement& operator=(const QorPathElement& iOther);
  virtual ~QorPathElement();

  /// Number of elements.
  int GetSize() const;
  /// Element 1..GetSize() (1 is the root); null outside.
  QorBaseUnknown* GetElement(int iIndex) const;
  /// The elements, root first.
  const QorListValQorBaseUnknown_var& GetElements() const { return m_elements; }

  /// Adds an object below the current leaf; a second object, when given, is added below the first.
  /// A null object is not added.
  virtual void AddChildElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond = nullptr);
  /// Puts an object at the head of the path (before the root); a second object, when given, goes
  /// after it. A null object is not added. The reading position follows its element.
  void AddFatherElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond = nullptr);
  /// Puts the reading position on the leaf: the next NextFatherElement gives the leaf itself.
  void InitToLeafElement();
  /// Puts the reading position above the leaf object, on its father: the next NextFatherElement
  /// gives the element next to the leaf (null when the leaf is the root, or the path is empty).
  void InitToLeafObject();
  /// The element at the reading position, which then moves one step towards the root; null once
  /// past the root (at once on an empty path). The pointer is lent: the path keeps its reference.
  QorBaseUnknown* NextFatherElement();
  /// A new path with the same elements; the caller deletes it.
  QorPathElement* Clone() const;
  /// The element nearest to the leaf that answers the interface (lent: the path keeps its
  /// reference), or null when none does.
  QorBaseUnknown* FindElement(const IID& iIID) const;
  /// Puts the reading position on the root.
  void InitToTopElement();
  /// The element at the reading position, which then moves one step towards the leaf; null once
  /// past the leaf (lent).
  QorBaseUnknown* NextChildElement();
  /// The path from the root down to the element nearest the leaf that answers the named interface;
  /// null when no element does. The caller deletes it.
  QorPathElement* GetSubPath(const char* iInterfaceName) const;
  /// The 1-based reading position (0 when none).
  int GetPosition() const { return m_position; }
  void RemoveAll();
  /// Removes the first element of the object's component; S_FALSE when the path has none. The
  /// reading position follows its element.
  HRESULT RemoveElement(QorBaseUnknown* iObject);
  /// Puts an object beside the path's leaf, as a brother of it (a second object, when given, after
  /// it). A null object is not added.
  void AddBrotherElement(QorBaseUnknown* iObject, QorBaseUnknown* iSecond = nullptr);
  /// The brothers of the leaf, in the order added.
  const QorListValQorBaseUnknown_var& GetBrotherElements() const { return m_brothers; }

 private:
  QorListValQorBaseUnknown_var m_elements;
  QorListValQorBaseUnknown_var m_brothers;
  int m_position = 0;  // 1-based reading position, 0 when none
};
