// Fuzz target of the XML DOM builder: parses the input as a file, reads every node, edits the
// document and writes it back. The builder accepts the text exactly when libxml2 reads it whole;
// the written file is well-formed and, once canonicalised, equal to libxml2's own edit of its own
// parse. The edit is chosen by the input's size: the root's attribute and an appended child only
// (the written file keeps the parsed text), the same with an element appended deeper, the same
// with the text of a deeper element replaced, or no edit at all.
#include "QorIXMLDOMDocumentBuilder.h"
#include "VynFuzzFiles.h"
#include "VynFuzzXML.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

enum class Edit { Root, DeepAppend, DeepText, None };

constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

/// libxml2's own read of the whole text; null when it is not well-formed or not read to its end.
xmlDocPtr ReadWhole(const std::string& iText) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return nullptr;
  xmlDocPtr doc =
      xmlCtxtReadMemory(context, iText.data(), static_cast<int>(iText.size()), "input.xml", nullptr, kOptions);
  const bool whole = context->wellFormed && xmlByteConsumed(context) == static_cast<long>(iText.size());
  xmlFreeParserCtxt(context);
  if (doc && !whole) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  return doc;
}

/// The elements below a node in document order, not looking into references.
void Elements(xmlNodePtr iNode, std::vector<xmlNodePtr>& oElements) {
  for (xmlNodePtr child = iNode->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    oElements.push_back(child);
    Elements(child, oElements);
  }
}

/// The elements below a DOM node in document order; every operation of the walk is called.
void Walk(QorIDOMNode* iNode, std::vector<QorIDOMElement_var>& oElements) {
  QorUnicodeString name, text, value;
  iNode->getNodeName(name);
  iNode->getTextContent(text);
  QorIDOMNodeList_var children;
  VynFuzz::Require(iNode->getChildNodes(children) == S_OK && children, "a node lists its children");
  const int length = children->getLength();
  for (int i = 0; i < length; ++i) {
    QorIDOMNode_var child;
    VynFuzz::Require(children->item(i, child) == S_OK && child, "a listed child is there");
    if (child->getNodeType() == QorDOMElementNode) {
      QorIDOMElement_var element(child);
      VynFuzz::Require(static_cast<bool>(element), "an element node is an element");
      element->getAttribute("height", value);
      element->getAttribute("xlink:href", value);
      oElements.push_back(element);
    }
    Walk(child, oElements);
  }
}

/// References written as text, in content and in attribute values, so that the canonical form
/// (which has no reference) can be taken without expanding any.
void ReferencesAsText(xmlDocPtr iDoc, xmlNodePtr iNode) {
  for (xmlNodePtr child = iNode->children; child;) {
    xmlNodePtr next = child->next;
    if (child->type == XML_ENTITY_REF_NODE) {
      const std::string written = std::string("&") + reinterpret_cast<const char*>(child->name) + ";";
      xmlNodePtr text = xmlNewDocText(iDoc, reinterpret_cast<const xmlChar*>(written.c_str()));
      xmlReplaceNode(child, text);
      xmlFreeNode(child);
    } else if (child->type == XML_ELEMENT_NODE) {
      for (xmlAttrPtr attribute = child->properties; attribute; attribute = attribute->next)
        ReferencesAsText(iDoc, reinterpret_cast<xmlNodePtr>(attribute));
      ReferencesAsText(iDoc, child);
    }
    child = next;
  }
}

/// The canonical form of a document (comments kept) and its DTD as libxml2 writes it; false when
/// the document has none (a relative namespace name...).
bool Canonical(xmlDocPtr iDoc, std::string& oText) {
  ReferencesAsText(iDoc, reinterpret_cast<xmlNodePtr>(iDoc));
  xmlChar* bytes = nullptr;
  const int size = xmlC14NDocDumpMemory(iDoc, nullptr, XML_C14N_1_0, nullptr, 1, &bytes);
  if (size < 0 || !bytes) {
    xmlFree(bytes);
    return false;
  }
  std::string& text = oText;
  text.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  xmlFree(bytes);
  if (iDoc->intSubset) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, iDoc, reinterpret_cast<xmlNodePtr>(iDoc->intSubset), 0, 0);
    text.insert(0, reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
  }
  return true;
}

/// The "height" attribute (no namespace) that the element's tag writes, references as written.
bool WrittenHeight(xmlNodePtr iElement, std::string& oValue) {
  for (xmlAttrPtr attribute = iElement->properties; attribute; attribute = attribute->next) {
    if (attribute->ns || !xmlStrEqual(attribute->name, BAD_CAST "height")) continue;
    oValue.clear();
    for (xmlNodePtr part = attribute->children; part; part = part->next)
      if (part->type == XML_ENTITY_REF_NODE)
        oValue += std::string("&") + reinterpret_cast<const char*>(part->name) + ";";
      else if (part->content)
        oValue += reinterpret_cast<const char*>(part->content);
    return true;
  }
  return false;
}

/// libxml2's own edit of its own parse, as the target edits through the DOM.
void EditDirectly(xmlDocPtr iDoc, Edit iEdit, std::size_t iPick) {
  xmlNodePtr root = xmlDocGetRootElement(iDoc);
  std::vector<xmlNodePtr> elements;
  Elements(reinterpret_cast<xmlNodePtr>(iDoc), elements);
  if (iEdit == Edit::None) return;
  xmlSetProp(root, BAD_CAST "ViewOffsetX", BAD_CAST "-0.5");
  if (iEdit != Edit::Root) {
    xmlNodePtr target = elements[iPick % elements.size()];
    if (iEdit == Edit::DeepAppend) {
      xmlAddChild(target, xmlNewDocNode(iDoc, nullptr, BAD_CAST "Deep", nullptr));
    } else {
      while (xmlNodePtr child = target->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
      }
      xmlAddChild(target, xmlNewDocText(iDoc, BAD_CAST "new <&>"));
    }
  }
  xmlNodePtr added = xmlNewDocNode(iDoc, nullptr, BAD_CAST "BoundingInfos", nullptr);
  xmlSetProp(added, BAD_CAST "k", BAD_CAST "<&>\"");
  xmlAddChild(root, added);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xmlInitParser();
  VynFuzz::SilenceLibxml2();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  if (iSize > 1 << 20) return 0;
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  const Edit edit = static_cast<Edit>(iSize % 4);
  const std::size_t pick = iSize / 4;
  const std::string path = VynFuzz::Folder() + "/input.xml";
  VynFuzz::WriteAll(path, text);

  QorIXMLDOMDocumentBuilder_var builder;
  VynFuzz::Require(CreateQorIXMLDOMDocumentBuilder(CLSID_XML4C_DOM, builder) == S_OK, "a builder is made");
  QorListVal<QorUnicodeString> names, values;
  names.Append("QorDoValidation");
  values.Append("false");
  names.Append("QorEnableNameSpaces");
  values.Append("true");
  names.Append("QorResolveExternalEntities");
  values.Append("false");
  QorIDOMDocument_var document;
  const HRESULT parsed = builder->parse(path.c_str(), names, values, nullptr, nullptr, document);
  xmlDocPtr expected = ReadWhole(text);
  VynFuzz::Require((parsed == S_OK) == (expected != nullptr), "the builder reads what libxml2 reads whole");
  VynFuzz::Require(parsed == S_OK || parsed == E_FAIL, "a refusal is E_FAIL");
  if (parsed != S_OK) {
    VynFuzz::Require(!document, "a refusal gives no document");
    VynFuzz::Require(VynFuzz::ReadAll(path) == text, "a refused file is unchanged");
    return 0;
  }

  QorIDOMElement_var root;
  VynFuzz::Require(document->getDocumentElement(root) == S_OK && root, "a parsed document has a root");
  std::vector<QorIDOMElement_var> elements{root};
  Walk(root, elements);
  std::vector<xmlNodePtr> theirElements;
  Elements(reinterpret_cast<xmlNodePtr>(expected), theirElements);
  VynFuzz::Require(elements.size() == theirElements.size(), "the DOM holds the elements libxml2 reads");
  for (std::size_t i = 0; i < elements.size(); ++i) {
    QorUnicodeString value;
    std::string theirs;
    const bool has = WrittenHeight(theirElements[i], theirs);
    VynFuzz::Require(elements[i]->getAttribute("height", value) == (has ? S_OK : S_FALSE),
                     "an attribute is there exactly when the tag writes it");
    VynFuzz::Require(value.str() == (has ? theirs : std::string()), "an attribute reads as the tag writes it");
  }
  if (edit != Edit::None) {
    VynFuzz::Require(root->setAttribute("ViewOffsetX", "-0.5") == S_OK, "the root takes an attribute");
    if (edit != Edit::Root) {
      QorIDOMElement_var target = elements[pick % elements.size()];
      if (edit == Edit::DeepAppend) {
        QorIDOMElement_var deep;
        QorIDOMNode_var appended;
        VynFuzz::Require(document->createElement("Deep", deep) == S_OK, "an element is made");
        VynFuzz::Require(target->appendChild(deep, appended) == S_OK, "an element takes a child");
      } else {
        VynFuzz::Require(target->setTextContent("new <&>") == S_OK, "an element takes a text");
      }
    }
    QorIDOMElement_var added;
    QorIDOMNode_var appended;
    VynFuzz::Require(document->createElement("BoundingInfos", added) == S_OK, "an element is made");
    VynFuzz::Require(added->setAttribute("k", "<&>\"") == S_OK, "a new element takes an attribute");
    VynFuzz::Require(root->appendChild(added, appended) == S_OK, "the root takes a child");
  }
  const HRESULT written = builder->write(document, path.c_str(), {}, {});
  VynFuzz::Require(written == S_OK, "the document is written");
  document = QorIDOMDocument_var();
  root = QorIDOMElement_var();
  elements.clear();

  const std::string output = VynFuzz::ReadAll(path);
  xmlDocPtr reread = ReadWhole(output);
  VynFuzz::Require(reread != nullptr, "the written file is well-formed");
  EditDirectly(expected, edit, pick);
  std::string mine, theirs;
  if (Canonical(expected, theirs)) {
    VynFuzz::Require(Canonical(reread, mine), "the written file has a canonical form");
    VynFuzz::Require(mine == theirs, "the written file holds libxml2's own edit");
  }
  xmlFreeDoc(reread);
  xmlFreeDoc(expected);
  return 0;
}
