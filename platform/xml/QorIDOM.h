// The DOM of the platform's XML library: nodes, elements, node lists and documents, as the W3C DOM
// names their operations. Every node handed out is a new counted object that keeps its document
// alive; two objects may stand for one node.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QorIDOMNode;
class QorIDOMNodeList;
class QorIDOMElement;
class QorIDOMDocument;

/// Node types (W3C DOM numbering).
enum QorDOMNodeType { QorDOMElementNode = 1, QorDOMTextNode = 3, QorDOMDocumentNode = 9, QorDOMOtherNode = 0 };

#define QorIDOMNode_OPS(X)                                                                                 \
  /** position 1: the node name (the tag of an element, "#text", "#document"...). */                       \
  X(HRESULT, getNodeName, (QorUnicodeString & oName), (oName))                                             \
  /** position 2: one of QorDOMNodeType. */                                                                \
  X(int, getNodeType, (), ())                                                                              \
  /** position 3: the children, in order (a snapshot taken now); only elements and documents have any. */  \
  X(HRESULT, getChildNodes, (QorHandle<QorIDOMNodeList> & oChildren), (oChildren))                         \
  /** position 4: appends to an element or a document a node of the same document that has no parent yet   \
      (E_INVALIDARG otherwise); the appended node comes back in oAppended. */                              \
  X(HRESULT, appendChild, (QorIDOMNode * iChild, QorHandle<QorIDOMNode> & oAppended), (iChild, oAppended)) \
  /** position 5: the text of the node and of everything below it; an entity reference stands as written   \
      ("&name;"), never expanded. */                                                                       \
  X(HRESULT, getTextContent, (QorUnicodeString & oText), (oText))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDOMNode, QorBaseUnknown, QorIDOMNode_OPS)

#define QorIDOMNodeList_OPS(X)                 \
  X(int, getLength, (), ())                    \
  /** 0-based; E_INVALIDARG (null) outside. */ \
  X(HRESULT, item, (int iIndex, QorHandle<QorIDOMNode>& oNode), (iIndex, oNode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDOMNodeList, QorBaseUnknown, QorIDOMNodeList_OPS)

#define QorIDOMElement_OPS(X)                                                                                \
  /** S_OK with the value the document writes for the attribute of that qualified name (a DTD's default      \
      does not count; references as written); S_FALSE and an empty value when there is none. */              \
  X(HRESULT, getAttribute, (const QorUnicodeString& iName, QorUnicodeString& oValue), (iName, oValue))       \
  /** Adds or replaces the attribute; E_INVALIDARG for an empty or ill-formed name. */                       \
  X(HRESULT, setAttribute, (const QorUnicodeString& iName, const QorUnicodeString& iValue), (iName, iValue)) \
  /** Replaces the children by one text node. */                                                             \
  X(HRESULT, setTextContent, (const QorUnicodeString& iText), (iText))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDOMElement, QorIDOMNode, QorIDOMElement_OPS)

#define QorIDOMDocument_OPS(X)                                                               \
  /** The root element; S_FALSE (null) when the document has none. */                        \
  X(HRESULT, getDocumentElement, (QorHandle<QorIDOMElement> & oRoot), (oRoot))               \
  /** A new element of the document, not yet placed; E_INVALIDARG for an ill-formed name. */ \
  X(HRESULT, createElement, (const QorUnicodeString& iName, QorHandle<QorIDOMElement>& oElement), (iName, oElement))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDOMDocument, QorIDOMNode, QorIDOMDocument_OPS)
