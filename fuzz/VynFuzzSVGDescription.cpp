// Fuzz target of the SVG description of a view: the input is the SVG file the print engine left.
// A file the writer refuses is left exactly as it was; a file it writes is well-formed and its root
// holds one "BoundingInfos" child more than before, as its last element.
#include "print/QorVynViewXMLWriter.h"

#include "QorOMSystem.h"
#include "VynFuzzFiles.h"
#include "VynFuzzXML.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

/// The root's direct children named "BoundingInfos" (no prefix: the root's default namespace, if
/// any, is theirs) in a text libxml2 reads whole, and whether the root's last element child is one;
/// -1 when libxml2 does not read the text whole.
int BoundingInfos(const std::string& iText, bool& oLast) {
  oLast = false;
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return -1;
  xmlDocPtr doc = xmlCtxtReadMemory(context, iText.data(), static_cast<int>(iText.size()), "view.svg", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool whole = doc && context->wellFormed && xmlByteConsumed(context) == static_cast<long>(iText.size());
  xmlFreeParserCtxt(context);
  int count = -1;
  if (xmlNodePtr root = whole ? xmlDocGetRootElement(doc) : nullptr) {
    count = 0;
    for (xmlNodePtr child = root->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      oLast = !(child->ns && child->ns->prefix) && xmlStrEqual(child->name, BAD_CAST "BoundingInfos");
      if (oLast) ++count;
    }
  }
  if (doc) xmlFreeDoc(doc);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QorOMLog::SetEcho(false);
  VynFuzz::SilenceLibxml2();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  if (iSize > 1 << 20) return 0;
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  const std::string path = VynFuzz::Folder() + "/view.svg";
  VynFuzz::WriteAll(path, text);
  HRESULT hr = S_OK;
  {
    QorVynViewXMLWriter writer;
    hr = writer.Init(path.c_str());
    if (hr == S_OK) hr = writer.WriteToFile();
  }
  QorOMLog::Clear();
  const std::string output = VynFuzz::ReadAll(path);
  if (hr != S_OK) {
    VynFuzz::Require(output == text, "a refused file is unchanged");
    return 0;
  }
  bool last = false, lastBefore = false;
  const int before = BoundingInfos(text, lastBefore);
  const int after = BoundingInfos(output, last);
  VynFuzz::Require(before >= 0, "a written file was well-formed");
  VynFuzz::Require(after == before + 1 && last, "a write adds one BoundingInfos, last");
  return 0;
}
