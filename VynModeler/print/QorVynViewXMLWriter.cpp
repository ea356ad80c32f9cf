/*
 * Completes an SVG file already printed for a view. It parses the file, sets two offset attributes
 * on the root, adds a BoundingInfos element in which the view's symbols, ports and routes write
 * themselves, and saves the document to the same path. StreamViewToSVG runs these steps in order.
 * Init must succeed first, since the later steps work on the builder, document, root, height and
 * node it leaves in the members. The file is written back only in the last step.
 */
#include "print/QorVynViewXMLWriter.h"

#include "QorIInstance.h"
#include "QorIPLMComponent.h"
#include "QorIType.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSymbol.h"
#include "QorIVynSymbolSet.h"
#include "QorIVynXMLElementInfos.h"
#include "QorListVal.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSVGApplicativeOpeness.h"

#include <charconv>
#include <string>

namespace {

// StreamViewToSVG reads the three together: either replay setting alone skips the work, and
// UFK_MEMORY_COVER on as well brings it back.
QorVynSetting s_replayPurify("ReplayPurify");
QorVynSetting s_replayPurcov("ReplayPurcov");
QorVynSetting s_memoryCover("UFK_MEMORY_COVER");

/// printf's "%g" in the "C" locale, without reading or changing the process's locale.
QorUnicodeString FormatG(double iValue) {
  // Six significant digits take at most 13 characters, as in "-1.23457e-308", so the conversion
  // cannot run out of room.
  char buffer[40];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, iValue, std::chars_format::general, 6);
  return QorUnicodeString(std::string(buffer, result.ptr));
}

/// sscanf's "%le" in the "C" locale: leading blanks, then the longest number; 0 when none.
double ReadDouble(const QorUnicodeString& iText) {
  const std::string& text = iText.str();
  std::size_t start = text.find_first_not_of(" \t\n\r");
  if (start == std::string::npos) return 0.0;
  // from_chars does not accept a leading plus sign, while sscanf does.
  if (text[start] == '+') ++start;
  // from_chars leaves this 0 when it finds no number, and it stops at the first character that
  // does not fit: "297mm" gives 297.
  double value = 0.0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// Searches the direct children only and takes the first match. Callers rely on the codes: E_FAIL
// means that no child has the name, E_UNEXPECTED that the children could not be read. The output
// node is set with S_OK only.
HRESULT FindChildElement(const QorIDOMElement_var& iRoot, const QorUnicodeString& iName, QorIDOMNode_var& oNode) {
  if (VYN_NULL(iRoot, "NULL handler")) return E_UNEXPECTED;
  QorIDOMNodeList_var children;
  iRoot->getChildNodes(children);
  if (VYN_NULL(children, "NULL handler")) return E_UNEXPECTED;
  const int length = children->getLength();
  if (length == 0) return E_FAIL;
  for (int i = 0; i < length; ++i) {
    QorIDOMNode_var child;
    children->item(i, child);
    if (!child) continue;
    QorUnicodeString name;
    child->getNodeName(name);
    if (name == iName) {
      oNode = child;
      return S_OK;
    }
  }
  return E_FAIL;
}

}  // namespace

QorVynViewXMLWriter::QorVynViewXMLWriter() = default;

// Emptying the handlers by hand fixes their order, whatever the order of declaration: the builder,
// the nodes, and last the document the nodes belong to.
QorVynViewXMLWriter::~QorVynViewXMLWriter() {
  m_path = QorUnicodeString();
  m_builder = QorIXMLDOMDocumentBuilder_var();
  m_root = QorIDOMElement_var();
  m_boundingInfos = QorIDOMNode_var();
  m_document = QorIDOMDocument_var();
}

HRESULT QorVynViewXMLWriter::StreamViewToSVG(const QorUnicodeString& iPath, const QorBaseUnknown_var& iView,
                                             const float& iX, const float& iY) {
  // A switch of the test harness: the SVG stays exactly as printed.
  if ((s_replayPurify.IsOn() || s_replayPurcov.IsOn()) && !s_memoryCover.IsOn()) return S_OK;
  // Compared with S_OK because Init answers 1 for a file it cannot parse, which FAILED() would let
  // through. Any other failure of Init also leaves here as 1.
  if (Init(iPath) != S_OK) return 1;
  if (FAILED(WriteViewBoundingBoxInfos(iView, iX, iY))) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  if (FAILED(WriteToFile())) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorVynViewXMLWriter::Init(const QorUnicodeString& iPath) {
  m_path = iPath;
  // The two lists pair up by position, so an option's name and its value must be appended
  // together.
  QorListVal<QorUnicodeString> names, values;
  names.Append("QorDoValidation");
  values.Append("false");
  names.Append("QorEnableNameSpaces");
  values.Append("true");
  names.Append("QorResolveExternalEntities");
  values.Append("false");
  CreateQorIXMLDOMDocumentBuilder(CLSID_XML4C_DOM, m_builder);
  if (VYN_NULL(m_builder, "NULL handler")) return E_UNEXPECTED;
  if (m_builder->parse(iPath, names, values, nullptr, nullptr, m_document) != S_OK) {
    VYN_FAILED("Cannot parse the SVG file\n");
    return 1;
  }
  if (VYN_NULL(m_document, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_document->getDocumentElement(m_root), "")) return E_UNEXPECTED;
  if (VYN_NULL(m_root, "NULL handler")) return E_UNEXPECTED;
  if (m_root->getNodeType() != QorDOMElementNode) {
    VYN_FAILED_POINTER("NULL handler");
    return E_UNEXPECTED;
  }
  QorUnicodeString height;
  if (VYN_FAILED_HR(m_root->getAttribute("height", height), "")) return E_UNEXPECTED;
  // Kept for WriteElement, which hands it to each object. A height without a leading number
  // becomes 0 and does not stop the construction.
  m_svgHeight = ReadDouble(height);

  QorIDOMNode_var existing;
  // E_FAIL is the good answer here: the root has no such child yet. S_OK means the file was
  // completed before, so a second run over it stops instead of adding a second element.
  if (FindChildElement(m_root, "BoundingInfos", existing) != E_FAIL) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  QorIDOMElement_var element;
  if (VYN_FAILED_HR(m_document->createElement("BoundingInfos", element), "")) return E_UNEXPECTED;
  QorIDOMNode_var appended;
  if (VYN_FAILED_HR(m_root->appendChild(element, appended), "")) return E_UNEXPECTED;
  m_boundingInfos = appended;
  if (VYN_NULL(m_boundingInfos, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewXMLWriter::WriteViewBoundingBoxInfos(const QorBaseUnknown_var& iView, float iX, float iY) {
  if (VYN_NULL(iView, "NULL handler")) return E_UNEXPECTED;
  // The root is empty until Init has parsed a file, so a call made too early ends here.
  if (!m_root || m_root->getNodeType() != QorDOMElementNode) {
    VYN_FAILED_POINTER("NULL handler");
    return E_UNEXPECTED;
  }
  // Only negative coordinates become offsets: -12.5 is written as "-12.5", while 30 is written as
  // "0".
  m_root->setAttribute("ViewOffsetX", FormatG(iX < 0.0f ? iX : 0.0f));
  m_root->setAttribute("ViewOffsetY", FormatG(iY < 0.0f ? iY : 0.0f));

  // The symbols and routes of the view's core authoring view.
  QorIVynSymbolSet_var symbolsAndRoutes(iView);
  if (VYN_NULL(symbolsAndRoutes, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var symbols;
  if (VYN_FAILED_HR(symbolsAndRoutes->ListSymbols(symbols), "")) return E_UNEXPECTED;
  for (int i = 1; i <= symbols.Size(); ++i) {
    QorIVynSymbol_var symbol(symbols[i]);
    // An entry that is no symbol is passed over, and so is one that is no route below; a listed
    // port without the port interface ends the whole pass.
    if (!symbol) continue;
    if (VYN_FAILED_HR(WriteElement(QorBaseUnknown_var(symbol), m_boundingInfos), "")) return E_UNEXPECTED;
    QorListValQorBaseUnknown_var ports;
    // Ports are optional: a symbol without this interface leaves the list empty and the loop does
    // not run. Ports go directly under BoundingInfos, as siblings of their symbol's element.
    if (QorIVynSymbolPorts_var portList{symbol}) portList->ListPorts(ports);
    for (int k = 1; k <= ports.Size(); ++k) {
      QorIVynPort_var port(ports[k]);
      if (VYN_NULL(port, "NULL handler")) return E_UNEXPECTED;
      if (VYN_FAILED_HR(WriteElement(QorBaseUnknown_var(port), m_boundingInfos), "")) return E_UNEXPECTED;
    }
  }
  QorListValQorBaseUnknown_var routes;
  if (VYN_FAILED_HR(symbolsAndRoutes->ListRoutes(routes), "")) return E_UNEXPECTED;
  for (int i = 1; i <= routes.Size(); ++i) {
    QorIVynRoute_var route(routes[i]);
    if (!route) continue;
    if (VYN_FAILED_HR(WriteElement(QorBaseUnknown_var(route), m_boundingInfos), "")) return E_UNEXPECTED;
  }

  // The element of the application that owns the view's stream.
  QorIPLMComponent_var component;
  QorPLMComponentInterfacesServices::GetPLMComponentOf(iView, component);
  if (VYN_NULL(component, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreViewStream_var stream(component);
  // From here on, two absences are a normal end with S_OK: no core view stream, and no applicative
  // interface on the reference. A stream without its instance, reference or type is an error.
  if (!stream) return S_OK;
  QorIVynCoreViewStreamInstance_var streamInstance(stream->GetViewStreamInstance());
  if (VYN_NULL(streamInstance, "NULL handler")) return E_UNEXPECTED;
  QorIVynPLMReference_var reference(streamInstance->GetViewReference());
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorIVynSVGApplicativeOpeness_var applicative(reference);
  if (!applicative) return S_OK;
  QorIInstance_var instance(reference);
  QorIType_var type = instance ? instance->Type() : QorIType_var();
  if (VYN_NULL(type, "NULL handler")) return E_UNEXPECTED;
  const QorUnicodeString typeName = type->Name();
  QorIDOMNode_var element;
  // An element already named after the type is reused. Only E_FAIL creates one; if the children
  // cannot be read, the node stays null and the check below ends the call.
  if (FindChildElement(m_root, typeName, element) == E_FAIL) {
    QorIDOMElement_var created;
    if (VYN_FAILED_HR(m_document->createElement(typeName, created), "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(m_root->appendChild(created, element), "")) return E_UNEXPECTED;
  }
  if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
  applicative->WriteApplicativeInfos(m_document, element);
  return S_OK;
}

// The object writes its own element through its interface. One without that interface is an error,
// which the callers above turn into the end of the pass.
HRESULT QorVynViewXMLWriter::WriteElement(const QorBaseUnknown_var& iObject, QorIDOMNode_var& ioParent) {
  if (VYN_NULL(iObject, "NULL handler") || VYN_NULL(ioParent, "NULL handler")) return E_UNEXPECTED;
  QorIVynXMLElementInfos_var infos(iObject);
  if (VYN_NULL(infos, "NULL handler")) return E_UNEXPECTED;
  return infos->WriteXMLElement(ioParent, m_document, m_svgHeight);
}

HRESULT QorVynViewXMLWriter::WriteToFile() {
  if (!m_builder || !m_document) return E_UNEXPECTED;
  QorListVal<QorUnicodeString> none;
  // The path is still the one Init parsed, so the result replaces the printed file.
  return m_builder->write(m_document, m_path, none, none);
}

// Gives S_OK even before Init has succeeded, with an empty node, so a caller has to test the node
// and not the code.
HRESULT QorVynViewXMLWriter::GetBoundingInfosNode(QorIDOMNode_var& oNode) {
  oNode = m_boundingInfos;
  return S_OK;
}
