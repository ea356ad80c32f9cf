// The DOM document builder over libxml2: documents own their libxml2 tree; every node handed out is
// a small counted object holding its document.
#include "QorFileReplace.h"
#include "QorIXMLDOMDocumentBuilder.h"
#include "QorXMLTestSwitches.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#define QOR_XML_IID(n)                                                                   \
  {                                                                                      \
    0x5D0C0100u + (n), 0x584D, 0x4C44, { 0x9A, 0x11, 0x05, 0x00, 0x00, 0x00, 0x01, (n) } \
  }

QOR_DEFINE_INTERFACE(QorIDOMNode, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_XML_IID(1))
QOR_DEFINE_INTERFACE(QorIDOMNodeList, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_XML_IID(2))
QOR_DEFINE_INTERFACE(QorIDOMElement, QorIDOMNode, QOR_OM_LIBRARY_NAME, QOR_XML_IID(3))
QOR_DEFINE_INTERFACE(QorIDOMDocument, QorIDOMNode, QOR_OM_LIBRARY_NAME, QOR_XML_IID(4))
QOR_DEFINE_INTERFACE(QorIXMLDOMDocumentBuilder, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_XML_IID(5))
QOR_PLATFORM_REGISTER_INTERFACE(QorIDOMNode)
QOR_PLATFORM_REGISTER_INTERFACE(QorIDOMNodeList)
QOR_PLATFORM_REGISTER_INTERFACE(QorIDOMElement)
QOR_PLATFORM_REGISTER_INTERFACE(QorIDOMDocument)
QOR_PLATFORM_REGISTER_INTERFACE(QorIXMLDOMDocumentBuilder)

const IID CLSID_XML4C_DOM = QOR_XML_IID(0x10);

QorFailureSwitch QorXMLTestSwitches::CreateBuilder("CreateQorIXMLDOMDocumentBuilder");
QorFailureSwitch QorXMLTestSwitches::Write("QorIXMLDOMDocumentBuilder::write");

namespace {

const xmlChar* X(const QorUnicodeString& iText) { return reinterpret_cast<const xmlChar*>(iText.ConvertToChar()); }

QorUnicodeString Text(const xmlChar* iText) {
  return QorUnicodeString(iText ? reinterpret_cast<const char*>(iText) : "");
}

template <class C>
QorHandle<C> Make() {
  QorBaseUnknown* object = C::CreateItself();
  if (!object) return QorHandle<C>();
  QorHandle<C> handle(static_cast<C*>(object));
  object->Release();
  return handle;
}

// While a parse runs without external entities, the loader refuses every external resource, so
// that nothing outside the document is read whatever libxml2 would otherwise load.
thread_local bool t_refuseExternal = true;
xmlExternalEntityLoader s_defaultLoader = nullptr;

xmlParserInputPtr GuardedLoader(const char* iUrl, const char* iId, xmlParserCtxtPtr iContext) {
  if (t_refuseExternal) return nullptr;
  return s_defaultLoader ? s_defaultLoader(iUrl, iId, iContext) : nullptr;
}

void InstallGuardedLoader() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    s_defaultLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&GuardedLoader);
  });
}

bool ReadFile(const std::string& iPath, std::string& oText) {
  std::FILE* file = std::fopen(iPath.c_str(), "rb");
  if (!file) return false;
  char chunk[65536];
  std::size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) oText.append(chunk, count);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// Marks the root's children that the parsed text holds (xmlNode::_private is the application's).
char s_parsedMark = 0;

bool IsBlank(char iChar) { return iChar == ' ' || iChar == '\t' || iChar == '\n' || iChar == '\r'; }

/// The qualified name of an element as its tags write it.
std::string QualifiedName(xmlNodePtr iNode) {
  std::string name;
  if (iNode->ns && iNode->ns->prefix) name = std::string(reinterpret_cast<const char*>(iNode->ns->prefix)) + ":";
  return name + reinterpret_cast<const char*>(iNode->name);
}

/// Where the root's start tag begins and ends and where its end tag begins in a well-formed text:
/// false when the text holds what this scan does not follow (a DTD with an internal subset, a
/// processing instruction after the root, an empty root element); the document is then written whole.
bool LocateRootTags(const std::string& iText, const std::string& iRoot, std::size_t& oTagBegin, std::size_t& oTagEnd,
                    std::size_t& oCloseBegin) {
  const std::size_t size = iText.size();
  std::size_t pos = iText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (;;) {
    while (pos < size && IsBlank(iText[pos])) ++pos;
    if (iText.compare(pos, 4, "<!--") == 0) {
      const std::size_t end = iText.find("-->", pos + 4);
      if (end == std::string::npos) return false;
      pos = end + 3;
    } else if (iText.compare(pos, 2, "<?") == 0) {
      const std::size_t end = iText.find("?>", pos + 2);
      if (end == std::string::npos) return false;
      pos = end + 2;
    } else if (iText.compare(pos, 9, "<!DOCTYPE") == 0) {
      char quote = 0;
      for (pos += 9; pos < size; ++pos) {
        const char c = iText[pos];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '[') {
          return false;
        } else if (c == '>') {
          break;
        }
      }
      if (pos >= size) return false;
      ++pos;
    } else {
      break;
    }
  }
  if (pos >= size || iText[pos] != '<' || iText.compare(pos + 1, iRoot.size(), iRoot) != 0) return false;
  oTagBegin = pos;
  char quote = 0;
  for (pos += 1 + iRoot.size(); pos < size; ++pos) {
    const char c = iText[pos];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      break;
    }
  }
  if (pos >= size || iText[pos - 1] == '/') return false;
  oTagEnd = pos + 1;
  // From the end: blanks and comments, then the root's end tag "</name S?>".
  std::size_t end = size;
  for (;;) {
    while (end > oTagEnd && IsBlank(iText[end - 1])) --end;
    if (end >= 3 && iText.compare(end - 3, 3, "-->") == 0) {
      const std::size_t start = iText.rfind("<!--", end - 3);
      if (start == std::string::npos || start < oTagEnd) return false;
      end = start;
    } else {
      break;
    }
  }
  if (end <= oTagEnd || iText[end - 1] != '>') return false;
  const std::size_t close = iText.rfind("</", end - 1);
  if (close == std::string::npos || close < oTagEnd || iText.compare(close + 2, iRoot.size(), iRoot) != 0) return false;
  for (std::size_t i = close + 2 + iRoot.size(); i < end - 1; ++i)
    if (!IsBlank(iText[i])) return false;
  oCloseBegin = close;
  return true;
}

/// Where the content of a direct child of the root stands in the parsed text: [begin, end).
struct ContentRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};
using PendingContents = std::unordered_map<xmlNodePtr, ContentRange>;

/// A shallow read builds the root and its direct children with their attributes; the parser still
/// checks the whole text, but what lies deeper is only located, to be parsed when first needed.
struct ShallowRead {
  const std::string* text = nullptr;
  int depth = 0;             // open elements
  bool doctype = false;      // a DTD may change how deeper content reads: read whole
  bool lost = false;         // a place in the text could not be followed: read whole
  std::size_t openedAt = 0;  // where the start tag of the open direct child ends ('>' or "/>")
  PendingContents pending;
};
thread_local ShallowRead* t_shallow = nullptr;

std::size_t Offset(void* iContext) {
  const long consumed = xmlByteConsumed(static_cast<xmlParserCtxtPtr>(iContext));
  return consumed < 0 ? std::string::npos : static_cast<std::size_t>(consumed);
}

void ShallowStart(void* iContext, const xmlChar* iLocalName, const xmlChar* iPrefix, const xmlChar* iUri,
                  int iNamespaceCount, const xmlChar** iNamespaces, int iAttributeCount, int iDefaultedCount,
                  const xmlChar** iAttributes) {
  ShallowRead& read = *t_shallow;
  if (++read.depth > 2) return;
  xmlSAX2StartElementNs(iContext, iLocalName, iPrefix, iUri, iNamespaceCount, iNamespaces, iAttributeCount,
                        iDefaultedCount, iAttributes);
  if (read.depth == 2) read.openedAt = Offset(iContext);
}

void ShallowEnd(void* iContext, const xmlChar* iLocalName, const xmlChar* iPrefix, const xmlChar* iUri) {
  ShallowRead& read = *t_shallow;
  if (read.depth-- > 2) return;
  if (read.depth == 1) {
    // The text holds "<name ...>content</name>" or "<name .../>"; the parser stands after it.
    const std::string& text = *read.text;
    const std::size_t opened = read.openedAt;
    const std::size_t after = Offset(iContext);
    xmlNodePtr child = static_cast<xmlParserCtxtPtr>(iContext)->node;
    if (opened >= text.size() || after > text.size() || after <= opened || text[after - 1] != '>' || !child) {
      read.lost = true;
    } else if (text[opened] == '>') {
      const std::size_t close = text.rfind("</", after - 1);
      if (close == std::string::npos || close <= opened)
        read.lost = true;
      else if (close > opened + 1)
        read.pending[child] = ContentRange{opened + 1, close};
    } else if (text.compare(opened, 2, "/>") != 0) {
      read.lost = true;
    }
  }
  xmlSAX2EndElementNs(iContext, iLocalName, iPrefix, iUri);
}

void ShallowCharacters(void* iContext, const xmlChar* iText, int iLength) {
  if (t_shallow->depth <= 1) xmlSAX2Characters(iContext, iText, iLength);
}

void ShallowCData(void* iContext, const xmlChar* iText, int iLength) {
  if (t_shallow->depth <= 1) xmlSAX2CDataBlock(iContext, iText, iLength);
}

void ShallowComment(void* iContext, const xmlChar* iText) {
  if (t_shallow->depth <= 1) xmlSAX2Comment(iContext, iText);
}

void ShallowInstruction(void* iContext, const xmlChar* iTarget, const xmlChar* iData) {
  if (t_shallow->depth <= 1) xmlSAX2ProcessingInstruction(iContext, iTarget, iData);
}

void ShallowReference(void* iContext, const xmlChar* iName) {
  if (t_shallow->depth <= 1) xmlSAX2Reference(iContext, iName);
}

void ShallowInternalSubset(void* iContext, const xmlChar* iName, const xmlChar* iExternalId, const xmlChar* iSystemId) {
  t_shallow->doctype = true;
  xmlSAX2InternalSubset(iContext, iName, iExternalId, iSystemId);
}

/// Reads a well-formed text into a tree, whole or (with oShallow) shallow; null when the text is
/// not well-formed (or not valid, when validation is asked).
xmlDocPtr ReadDocument(const std::string& iText, const char* iUrl, int iOptions, bool iRefuseExternal, bool iValidate,
                       ShallowRead* oShallow) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return nullptr;
  if (oShallow) {
    xmlSAXHandler* sax = context->sax;
    sax->startElementNs = &ShallowStart;
    sax->endElementNs = &ShallowEnd;
    sax->characters = &ShallowCharacters;
    sax->ignorableWhitespace = &ShallowCharacters;
    sax->cdataBlock = &ShallowCData;
    sax->comment = &ShallowComment;
    sax->processingInstruction = &ShallowInstruction;
    sax->reference = &ShallowReference;
    sax->internalSubset = &ShallowInternalSubset;
    oShallow->text = &iText;
  }
  t_shallow = oShallow;
  t_refuseExternal = iRefuseExternal;
  xmlDocPtr doc = xmlCtxtReadMemory(context, iText.data(), static_cast<int>(iText.size()), iUrl, nullptr, iOptions);
  t_refuseExternal = true;
  t_shallow = nullptr;
  // libxml2 takes a NUL for the end of its input: bytes after the document it read (or a place it
  // cannot tell) make the text not well-formed.
  const bool wellFormed = context->wellFormed && (!iValidate || context->valid) && Offset(context) == iText.size();
  xmlFreeParserCtxt(context);
  if (doc && !wellFormed) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  return doc;
}

/// The start tag of an element with its namespaces and attributes, as the serializer writes it.
bool StartTag(xmlDocPtr iDoc, xmlNodePtr iElement, std::string& oTag) {
  xmlNodePtr shallow = xmlDocCopyNode(iElement, iDoc, 2);
  xmlBufferPtr buffer = shallow ? xmlBufferCreate() : nullptr;
  bool ok = buffer && xmlNodeDump(buffer, iDoc, shallow, 0, 0) >= 0;
  if (ok) {
    oTag.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                static_cast<std::size_t>(xmlBufferLength(buffer)));
    ok = oTag.size() >= 2 && oTag.compare(oTag.size() - 2, 2, "/>") == 0;
    if (ok) oTag.replace(oTag.size() - 2, 2, ">");
  }
  if (buffer) xmlBufferFree(buffer);
  if (shallow) xmlFreeNode(shallow);
  return ok;
}

}  // namespace

class QorXMLDocumentImpl;

/// What every node object holds: its document and its libxml2 node.
class QorXMLNodeRef {
 public:
  virtual ~QorXMLNodeRef() = default;
  QorXMLDocumentImpl* m_document = nullptr;
  xmlNodePtr m_node = nullptr;
};

QorIDOMNode_var QorXMLWrap(QorXMLDocumentImpl* iDocument, xmlNodePtr iNode);

namespace {

HRESULT NodeName(xmlNodePtr iNode, QorUnicodeString& oName) {
  if (!iNode) return E_UNEXPECTED;
  switch (iNode->type) {
    case XML_TEXT_NODE:
      oName = "#text";
      break;
    case XML_CDATA_SECTION_NODE:
      oName = "#cdata-section";
      break;
    case XML_COMMENT_NODE:
      oName = "#comment";
      break;
    case XML_DOCUMENT_NODE:
      oName = "#document";
      break;
    case XML_ELEMENT_NODE:
      if (iNode->ns && iNode->ns->prefix)
        oName = Text(iNode->ns->prefix) + ":" + Text(iNode->name);
      else
        oName = Text(iNode->name);
      break;
    default:
      oName = Text(iNode->name);
  }
  return S_OK;
}

int NodeType(xmlNodePtr iNode) {
  if (!iNode) return QorDOMOtherNode;
  switch (iNode->type) {
    case XML_ELEMENT_NODE:
      return QorDOMElementNode;
    case XML_TEXT_NODE:
      return QorDOMTextNode;
    case XML_DOCUMENT_NODE:
      return QorDOMDocumentNode;
    default:
      return QorDOMOtherNode;
  }
}

/// An entity reference as the text writes it: references are never expanded.
void AppendReference(xmlNodePtr iReference, std::string& ioText) {
  ioText += '&';
  if (iReference->name) ioText += reinterpret_cast<const char*>(iReference->name);
  ioText += ';';
}

/// The text of the nodes below an element or a document, in document order: text and CDATA
/// sections, and entity references as written.
void AppendText(xmlNodePtr iParent, std::string& ioText) {
  xmlNodePtr node = iParent->children;
  while (node && node != iParent) {
    bool descend = false;
    switch (node->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (node->content) ioText += reinterpret_cast<const char*>(node->content);
        break;
      case XML_ENTITY_REF_NODE:
        AppendReference(node, ioText);
        break;
      case XML_ELEMENT_NODE:
        descend = node->children != nullptr;
        break;
      default:
        break;
    }
    if (descend) {
      node = node->children;
      continue;
    }
    while (node != iParent && !node->next) node = node->parent;
    if (node != iParent) node = node->next;
  }
}

HRESULT TextContent(xmlNodePtr iNode, QorUnicodeString& oText) {
  if (!iNode) return E_UNEXPECTED;
  std::string text;
  switch (iNode->type) {
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_NODE:
      AppendText(iNode, text);
      break;
    case XML_ENTITY_REF_NODE:
      AppendReference(iNode, text);
      break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      if (iNode->content) text = reinterpret_cast<const char*>(iNode->content);
      break;
    default:
      break;
  }
  oText = QorUnicodeString(std::move(text));
  return S_OK;
}

/// The value of an element's attribute of that qualified name as the document writes it (no
/// default of a DTD, references as written); false when the element has none.
bool AttributeValue(xmlNodePtr iElement, const std::string& iName, std::string& oValue) {
  for (xmlAttrPtr attribute = iElement ? iElement->properties : nullptr; attribute; attribute = attribute->next) {
    std::string name;
    if (attribute->ns && attribute->ns->prefix)
      name = std::string(reinterpret_cast<const char*>(attribute->ns->prefix)) + ":";
    name += reinterpret_cast<const char*>(attribute->name);
    if (name != iName) continue;
    oValue.clear();
    for (xmlNodePtr part = attribute->children; part; part = part->next) {
      if (part->type == XML_ENTITY_REF_NODE)
        AppendReference(part, oValue);
      else if (part->content)
        oValue += reinterpret_cast<const char*>(part->content);
    }
    return true;
  }
  return false;
}

/// Whether the node may have children in this DOM: an element or a document. A reference's
/// replacement and a DTD's declarations are not handed out.
bool HoldsChildren(xmlNodePtr iNode) {
  return iNode && (iNode->type == XML_ELEMENT_NODE || iNode->type == XML_DOCUMENT_NODE);
}

}  // namespace

class QorXMLNodeList : public QorIDOMNodeList {
  QOR_DECLARE_CLASS(QorXMLNodeList)
 public:
  int getLength() override { return static_cast<int>(m_nodes.size()); }
  HRESULT item(int iIndex, QorIDOMNode_var& oNode) override {
    oNode = QorIDOMNode_var();
    if (iIndex < 0 || iIndex >= getLength()) return E_INVALIDARG;
    oNode = m_nodes[static_cast<std::size_t>(iIndex)];
    return S_OK;
  }
  std::vector<QorIDOMNode_var> m_nodes;
};
QOR_IMPLEMENT_CLASS(QorXMLNodeList, TypeOfClass_Implementation, QorIDOMNodeList, "QorNull")

// The node operations shared by the three node classes.
#define QOR_XML_NODE_OPERATIONS                                                                               \
  HRESULT getNodeName(QorUnicodeString& oName) override { return NodeName(m_node, oName); }                   \
  int getNodeType() override { return NodeType(m_node); }                                                     \
  HRESULT getChildNodes(QorIDOMNodeList_var& oChildren) override { return QorXMLChildren(*this, oChildren); } \
  HRESULT appendChild(QorIDOMNode* iChild, QorIDOMNode_var& oAppended) override {                             \
    return QorXMLAppend(*this, iChild, oAppended);                                                            \
  }                                                                                                           \
  HRESULT getTextContent(QorUnicodeString& oText) override { return QorXMLTextContent(*this, oText); }

HRESULT QorXMLTextContent(QorXMLNodeRef& iNode, QorUnicodeString& oText);
HRESULT QorXMLChildren(QorXMLNodeRef& iParent, QorIDOMNodeList_var& oChildren);
HRESULT QorXMLAppend(QorXMLNodeRef& iParent, QorIDOMNode* iChild, QorIDOMNode_var& oAppended);

class QorXMLDocumentImpl : public QorIDOMDocument, public QorXMLNodeRef {
  QOR_DECLARE_CLASS(QorXMLDocumentImpl)
 public:
  ~QorXMLDocumentImpl() override {
    for (xmlNodePtr node : m_created)
      if (!node->parent) xmlFreeNode(node);
    if (m_doc) xmlFreeDoc(m_doc);
  }
  void Adopt(xmlDocPtr iDoc) {
    m_doc = iDoc;
    m_document = this;
    m_node = reinterpret_cast<xmlNodePtr>(iDoc);
  }
  QOR_XML_NODE_OPERATIONS
  HRESULT getDocumentElement(QorIDOMElement_var& oRoot) override {
    oRoot = QorIDOMElement_var();
    xmlNodePtr root = m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
    if (!root) return S_FALSE;
    oRoot = QorIDOMElement_var(QorXMLWrap(this, root));
    return oRoot ? S_OK : E_FAIL;
  }
  HRESULT createElement(const QorUnicodeString& iName, QorIDOMElement_var& oElement) override {
    oElement = QorIDOMElement_var();
    if (!m_doc || iName.IsEmpty() || xmlValidateName(X(iName), 0) != 0) return E_INVALIDARG;
    xmlNodePtr node = xmlNewDocNode(m_doc, nullptr, X(iName), nullptr);
    if (!node) return E_OUTOFMEMORY;
    m_created.push_back(node);  // freed with the document while it has no parent
    oElement = QorIDOMElement_var(QorXMLWrap(this, node));
    return oElement ? S_OK : E_FAIL;
  }
  bool Created(xmlNodePtr iNode) const {
    for (xmlNodePtr node : m_created)
      if (node == iNode) return true;
    return false;
  }
  /// Keeps the parsed text when the root's tags can be found in it, and marks the root's children;
  /// false (the text untouched) when they cannot. iPending: the contents a shallow read left in the
  /// text, parsed with iOptions when first needed.
  bool KeepSource(std::string& ioText, PendingContents&& iPending = {}, int iOptions = 0) {
    xmlNodePtr root = xmlDocGetRootElement(m_doc);
    if (!root) return false;
    if (m_doc->encoding && xmlStrcasecmp(m_doc->encoding, BAD_CAST "UTF-8") != 0) return false;
    if (!LocateRootTags(ioText, QualifiedName(root), m_rootTagBegin, m_rootTagEnd, m_rootCloseBegin)) return false;
    for (xmlNodePtr child = root->children; child; child = child->next) {
      child->_private = &s_parsedMark;
      m_lastParsed = child;
    }
    m_root = root;
    m_source = std::move(ioText);
    m_pending = std::move(iPending);
    m_options = iOptions;
    return true;
  }
  /// Parses the content that a shallow read left in the text for a direct child of the root, in
  /// the context of that child (its namespaces); S_OK when there is none left; E_FAIL (the
  /// content kept as text) when it cannot be parsed.
  HRESULT Deepen(xmlNodePtr iNode) {
    if (m_pending.empty()) return S_OK;
    const auto found = m_pending.find(iNode);
    if (found == m_pending.end()) return S_OK;
    const ContentRange range = found->second;
    xmlNodePtr list = nullptr;
    const int code = xmlParseInNodeContext(iNode, m_source.data() + range.begin,
                                           static_cast<int>(range.end - range.begin), m_options, &list);
    if (code != XML_ERR_OK) {
      if (list) xmlFreeNodeList(list);
      return E_FAIL;
    }
    m_pending.erase(found);
    if (list && !xmlAddChildList(iNode, list)) {
      xmlFreeNodeList(list);
      return E_FAIL;
    }
    return S_OK;
  }
  /// Deepen for every direct child of the root, in order.
  HRESULT DeepenAll() {
    if (m_pending.empty()) return S_OK;
    xmlNodePtr root = xmlDocGetRootElement(m_doc);
    for (xmlNodePtr child = root ? root->children : nullptr; child && !m_pending.empty(); child = child->next)
      if (FAILED(Deepen(child))) return E_FAIL;
    return m_pending.empty() ? S_OK : E_FAIL;
  }
  /// Told before the children of a node are replaced: what was left in the text for them goes.
  void DropContent(xmlNodePtr iNode) {
    if (iNode && iNode == xmlDocGetRootElement(m_doc))
      m_pending.clear();
    else
      m_pending.erase(iNode);
  }
  /// Told before a change of a node: a change inside what was parsed (or of the root's content
  /// other than its attributes and appended children) makes the document be written whole.
  void NoteChange(xmlNodePtr iNode, bool iAttributeOrAppend) {
    if (!m_root || !iNode) return;
    if (iNode == m_root) {
      if (!iAttributeOrAppend) m_root = nullptr;
      return;
    }
    xmlNodePtr top = iNode;
    while (top->parent && top->parent != m_root) top = top->parent;
    if (top->parent == m_root && top->_private == &s_parsedMark) m_root = nullptr;
    if (top->type == XML_DOCUMENT_NODE) m_root = nullptr;
  }
  /// Writes the parsed text with the root's start tag and appended children serialized anew; false
  /// when the document must be serialized whole.
  bool WriteSpliced(std::FILE* iFile, bool& oWritten) const {
    oWritten = false;
    if (!m_root || xmlDocGetRootElement(m_doc) != m_root) return false;
    std::string tag;
    if (!StartTag(m_doc, m_root, tag)) return false;
    xmlBufferPtr appended = xmlBufferCreate();
    if (!appended) return false;
    bool ok = true;
    for (xmlNodePtr child = m_lastParsed ? m_lastParsed->next : m_root->children; child && ok; child = child->next)
      ok = xmlNodeDump(appended, m_doc, child, 0, 0) >= 0;
    if (ok) {
      const char* text = m_source.data();
      const std::size_t inner = m_rootCloseBegin - m_rootTagEnd;
      const std::size_t size = static_cast<std::size_t>(xmlBufferLength(appended));
      oWritten = std::fwrite(text, 1, m_rootTagBegin, iFile) == m_rootTagBegin &&
                 std::fwrite(tag.data(), 1, tag.size(), iFile) == tag.size() &&
                 std::fwrite(text + m_rootTagEnd, 1, inner, iFile) == inner &&
                 (size == 0 || std::fwrite(xmlBufferContent(appended), 1, size, iFile) == size) &&
                 std::fwrite(text + m_rootCloseBegin, 1, m_source.size() - m_rootCloseBegin, iFile) ==
                     m_source.size() - m_rootCloseBegin;
    }
    xmlBufferFree(appended);
    return ok;
  }
  xmlDocPtr m_doc = nullptr;
  std::vector<xmlNodePtr> m_created;
  // The parsed text and the places of the root's tags in it; m_root is null once the text no
  // longer stands for the document.
  std::string m_source;
  xmlNodePtr m_root = nullptr;
  xmlNodePtr m_lastParsed = nullptr;
  std::size_t m_rootTagBegin = 0;
  std::size_t m_rootTagEnd = 0;
  std::size_t m_rootCloseBegin = 0;
  // The contents of the root's direct children that a shallow read left in m_source, and the
  // parser options to read them with.
  PendingContents m_pending;
  int m_options = 0;
};
QOR_IMPLEMENT_CLASS(QorXMLDocumentImpl, TypeOfClass_Implementation, QorIDOMDocument, "QorNull")

class QorXMLNodeImpl : public QorIDOMNode, public QorXMLNodeRef {
  QOR_DECLARE_CLASS(QorXMLNodeImpl)
 public:
  QOR_XML_NODE_OPERATIONS
  QorIDOMDocument_var m_keep;  // the document lives as long as its nodes
};
QOR_IMPLEMENT_CLASS(QorXMLNodeImpl, TypeOfClass_Implementation, QorIDOMNode, "QorNull")

class QorXMLElementImpl : public QorIDOMElement, public QorXMLNodeRef {
  QOR_DECLARE_CLASS(QorXMLElementImpl)
 public:
  QOR_XML_NODE_OPERATIONS
  HRESULT getAttribute(const QorUnicodeString& iName, QorUnicodeString& oValue) override {
    oValue = QorUnicodeString();
    std::string value;
    if (!AttributeValue(m_node, iName.str(), value)) return S_FALSE;
    oValue = QorUnicodeString(std::move(value));
    return S_OK;
  }
  HRESULT setAttribute(const QorUnicodeString& iName, const QorUnicodeString& iValue) override {
    if (iName.IsEmpty() || xmlValidateName(X(iName), 0) != 0) return E_INVALIDARG;
    m_document->NoteChange(m_node, true);
    return xmlSetProp(m_node, X(iName), X(iValue)) ? S_OK : E_FAIL;
  }
  HRESULT setTextContent(const QorUnicodeString& iText) override {
    m_document->NoteChange(m_node, false);
    m_document->DropContent(m_node);
    while (xmlNodePtr child = m_node->children) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    xmlNodePtr text = xmlNewDocText(m_node->doc, X(iText));
    if (!text) return E_OUTOFMEMORY;
    return xmlAddChild(m_node, text) ? S_OK : E_FAIL;
  }
  QorIDOMDocument_var m_keep;
};
QOR_IMPLEMENT_CLASS(QorXMLElementImpl, TypeOfClass_Implementation, QorIDOMElement, "QorNull")

QorIDOMNode_var QorXMLWrap(QorXMLDocumentImpl* iDocument, xmlNodePtr iNode) {
  if (!iDocument || !iNode) return QorIDOMNode_var();
  if (iNode == reinterpret_cast<xmlNodePtr>(iDocument->m_doc)) return QorIDOMNode_var(iDocument);
  if (iNode->type == XML_ELEMENT_NODE) {
    QorHandle<QorXMLElementImpl> element = Make<QorXMLElementImpl>();
    if (!element) return QorIDOMNode_var();
    element->m_document = iDocument;
    element->m_node = iNode;
    element->m_keep = QorIDOMDocument_var(iDocument);
    return QorIDOMNode_var(element);
  }
  QorHandle<QorXMLNodeImpl> node = Make<QorXMLNodeImpl>();
  if (!node) return QorIDOMNode_var();
  node->m_document = iDocument;
  node->m_node = iNode;
  node->m_keep = QorIDOMDocument_var(iDocument);
  return QorIDOMNode_var(node);
}

HRESULT QorXMLTextContent(QorXMLNodeRef& iNode, QorUnicodeString& oText) {
  if (!iNode.m_node) return E_UNEXPECTED;
  const bool whole =
      iNode.m_node->type == XML_DOCUMENT_NODE || iNode.m_node == xmlDocGetRootElement(iNode.m_document->m_doc);
  if (FAILED(whole ? iNode.m_document->DeepenAll() : iNode.m_document->Deepen(iNode.m_node))) return E_FAIL;
  return TextContent(iNode.m_node, oText);
}

HRESULT QorXMLChildren(QorXMLNodeRef& iParent, QorIDOMNodeList_var& oChildren) {
  oChildren = QorIDOMNodeList_var();
  if (!iParent.m_node) return E_UNEXPECTED;
  if (FAILED(iParent.m_document->Deepen(iParent.m_node))) return E_FAIL;
  QorHandle<QorXMLNodeList> list = Make<QorXMLNodeList>();
  if (!list) return E_OUTOFMEMORY;
  for (xmlNodePtr child = HoldsChildren(iParent.m_node) ? iParent.m_node->children : nullptr; child;
       child = child->next)
    list->m_nodes.push_back(QorXMLWrap(iParent.m_document, child));
  oChildren = QorIDOMNodeList_var(list);
  return S_OK;
}

HRESULT QorXMLAppend(QorXMLNodeRef& iParent, QorIDOMNode* iChild, QorIDOMNode_var& oAppended) {
  oAppended = QorIDOMNode_var();
  QorBaseUnknown* impl = iChild ? iChild->GetImpl() : nullptr;
  auto* child = dynamic_cast<QorXMLNodeRef*>(impl);
  if (!child || !child->m_node || child->m_document != iParent.m_document || child->m_node->parent ||
      child->m_node->type == XML_DOCUMENT_NODE || !HoldsChildren(iParent.m_node))
    return E_INVALIDARG;
  if (iParent.m_node->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(iParent.m_document->m_doc))
    return E_INVALIDARG;                                                  // one root element
  if (FAILED(iParent.m_document->Deepen(iParent.m_node))) return E_FAIL;  // appended after the parsed content
  iParent.m_document->NoteChange(iParent.m_node, true);
  if (!xmlAddChild(iParent.m_node, child->m_node)) return E_FAIL;
  oAppended = QorIDOMNode_var(iChild);
  return S_OK;
}

class QorXMLDocumentBuilder : public QorIXMLDOMDocumentBuilder {
  QOR_DECLARE_CLASS(QorXMLDocumentBuilder)
 public:
  HRESULT parse(const QorUnicodeString& iPath, const QorListVal<QorUnicodeString>& iNames,
                const QorListVal<QorUnicodeString>& iValues, QorBaseUnknown*, QorBaseUnknown*,
                QorIDOMDocument_var& oDocument) override {
    oDocument = QorIDOMDocument_var();
    if (iNames.Size() != iValues.Size()) return E_INVALIDARG;
    bool validate = false;
    bool external = false;
    for (int i = 1; i <= iNames.Size(); ++i) {
      const bool on = iValues[i] == "true";
      if (!on && iValues[i] != "false") return E_INVALIDARG;
      if (iNames[i] == "QorDoValidation")
        validate = on;
      else if (iNames[i] == "QorResolveExternalEntities")
        external = on;
      else if (iNames[i] != "QorEnableNameSpaces")
        return E_INVALIDARG;
    }
    if (iPath.IsEmpty()) return E_FAIL;
    InstallGuardedLoader();
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (validate) options |= XML_PARSE_DTDVALID | XML_PARSE_DTDLOAD;
    if (external) options |= XML_PARSE_NOENT | XML_PARSE_DTDLOAD;
    // The document itself is read here, so that the entity loader only ever sees outside resources.
    std::string text;
    if (!ReadFile(iPath.str(), text)) return E_FAIL;
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return E_FAIL;
    const bool refuseExternal = !external && !validate;
    if (refuseExternal) {
      // Without a DTD to honour, the root's children are enough until something looks deeper:
      // a large drawing is checked by the parser but not built into a tree for a few additions.
      ShallowRead shallow;
      xmlDocPtr doc = ReadDocument(text, iPath.ConvertToChar(), options, true, false, &shallow);
      if (!doc) return E_FAIL;  // the same verdict as a whole read
      QorHandle<QorXMLDocumentImpl> document = Make<QorXMLDocumentImpl>();
      if (!document) {
        xmlFreeDoc(doc);
        return E_OUTOFMEMORY;
      }
      document->Adopt(doc);
      if (!shallow.doctype && !shallow.lost && document->KeepSource(text, std::move(shallow.pending), options)) {
        oDocument = QorIDOMDocument_var(document);
        return S_OK;
      }
    }
    xmlDocPtr doc = ReadDocument(text, iPath.ConvertToChar(), options, refuseExternal, validate, nullptr);
    if (!doc) return E_FAIL;
    QorHandle<QorXMLDocumentImpl> document = Make<QorXMLDocumentImpl>();
    if (!document) {
      xmlFreeDoc(doc);
      return E_OUTOFMEMORY;
    }
    document->Adopt(doc);
    document->KeepSource(text);
    oDocument = QorIDOMDocument_var(document);
    return S_OK;
  }

  HRESULT write(QorIDOMDocument* iDocument, const QorUnicodeString& iPath, const QorListVal<QorUnicodeString>& iNames,
                const QorListVal<QorUnicodeString>& iValues) override {
    auto* document = dynamic_cast<QorXMLDocumentImpl*>(iDocument ? iDocument->GetImpl() : nullptr);
    if (!document || !document->m_doc || iNames.Size() != iValues.Size()) return E_INVALIDARG;
    HRESULT hr = QorFileReplace::CheckTarget(iPath.str());
    if (FAILED(hr)) return hr;
    if (QorXMLTestSwitches::Write.ShouldFail()) return E_FAIL;
    {
      // The parsed text is copied where it still stands for the document: a large file is not
      // serialized again for a few attributes of its root and a few appended elements.
      QorFileReplace file;
      bool written = false;
      hr = file.Open(iPath.str());
      if (FAILED(hr)) return hr;
      if (document->WriteSpliced(file.File(), written)) return written ? file.Commit() : E_FAIL;
    }
    if (FAILED(document->DeepenAll())) return E_FAIL;
    xmlChar* bytes = nullptr;
    int size = 0;
    // A document read in another encoding is written in UTF-8, declared so: some encodings a
    // reader accepts (UTF-7...) cannot be written back in a form any reader parses.
    xmlDocPtr doc = document->m_doc;
    if (!doc->encoding || xmlStrcasecmp(doc->encoding, BAD_CAST "UTF-8") == 0)
      xmlDocDumpMemory(doc, &bytes, &size);
    else
      xmlDocDumpMemoryEnc(doc, &bytes, &size, "UTF-8");
    if (!bytes || size < 0) {
      xmlFree(bytes);
      return E_FAIL;
    }
    hr = QorFileReplace::Write(iPath.str(), reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    xmlFree(bytes);
    return hr;
  }
};
QOR_IMPLEMENT_CLASS(QorXMLDocumentBuilder, TypeOfClass_Implementation, QorIXMLDOMDocumentBuilder, "QorNull")

HRESULT CreateQorIXMLDOMDocumentBuilder(const IID& iClassId, QorIXMLDOMDocumentBuilder_var& oBuilder) {
  oBuilder = QorIXMLDOMDocumentBuilder_var();
  if (iClassId != CLSID_XML4C_DOM) return E_INVALIDARG;
  if (QorXMLTestSwitches::CreateBuilder.ShouldFail()) return E_FAIL;
  oBuilder = QorIXMLDOMDocumentBuilder_var(Make<QorXMLDocumentBuilder>());
  return oBuilder ? S_OK : E_OUTOFMEMORY;
}
