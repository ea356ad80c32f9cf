// The XML description of a view in its SVG: each symbol followed by its ports, then the routes, in
// "BoundingInfos", and the element of the application that owns the view's stream, reused when the
// SVG already has it.
#include "VynTestKit.h"

#include "QorIDOM.h"
#include "QorIInstance.h"
#include "QorIPLMComponent.h"
#include "QorIType.h"
#include "QorITypeDictionary.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMReference.h"
#include "QorIVynRouteFactory.h"
#include "QorIVynSymbolFactory.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynXMLElementInfos.h"
#include "QorKBEObjects.h"
#include "QorOMSystem.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynSVGApplicativeOpeness.h"
#include "print/QorVynViewXMLWriter.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The names the doubles write for each object, and the ports of each symbol.
std::map<QorBaseUnknown*, std::string> g_names;
// Both maps are keyed by GetImpl(), the object itself, so the doubles and the tests reach the same
// entry through different interfaces. The ports are held by handles and stay alive until the map
// is cleared.
std::map<QorBaseUnknown*, std::vector<QorBaseUnknown_var>> g_ports;
// Counted outside the double, which is a stateless extension and can keep nothing itself.
int g_applicativeWrites = 0;

// Common body of the symbol, port and route doubles. The element carries the name registered for
// the object and the height handed over by the writer, so the tests can read both the order and
// the height from the file. An object without a registered name gets an empty one.
HRESULT WriteNamed(const char* iTag, QorBaseUnknown* iObject, QorIDOMNode* iParent, QorIDOMDocument* iDocument,
                   double iHeight) {
  if (!iParent || !iDocument) return E_UNEXPECTED;
  QorIDOMElement_var element;
  if (FAILED(iDocument->createElement(iTag, element)) || !element) return E_FAIL;
  element->setAttribute("name", g_names[iObject->GetImpl()]);
  char height[32];
  // %g drops trailing zeros: 40.0 is written as "40", the text the height test looks for.
  std::snprintf(height, sizeof height, "%g", iHeight);
  element->setAttribute("svgHeight", height);
  QorIDOMNode_var appended;
  return iParent->appendChild(element, appended);
}

// One class per tag, since the tag is all that differs. GetImpl() is passed on because the names
// are registered for the object, not for the extension.
#define DESCRIPTION_INFOS_DOUBLE(NAME, TAG)                                                                 \
  class NAME : public QorIVynXMLElementInfos {                                                              \
    QOR_DECLARE_CLASS(NAME)                                                                                 \
   public:                                                                                                  \
    HRESULT WriteXMLElement(QorIDOMNode* iParent, QorIDOMDocument* iDocument, double iSVGHeight) override { \
      return WriteNamed(TAG, GetImpl(), iParent, iDocument, iSVGHeight);                                    \
    }                                                                                                       \
  };                                                                                                        \
  QOR_IMPLEMENT_CLASS(NAME, TypeOfClass_StatelessExtension, QorIVynXMLElementInfos, "QorVynTestNone")

DESCRIPTION_INFOS_DOUBLE(DescriptionSymbolInfos, "Symbol")
DESCRIPTION_INFOS_DOUBLE(DescriptionPortInfos, "Port")
DESCRIPTION_INFOS_DOUBLE(DescriptionRouteInfos, "Route")

class DescriptionSymbolPorts : public QorIVynSymbolPorts {
  QOR_DECLARE_CLASS(DescriptionSymbolPorts)
 public:
  HRESULT ListPorts(QorListValQorBaseUnknown_var& ioPorts) override {
    // Looking up a symbol without ports adds an empty list to the map, so the answer is S_FALSE
    // and nothing is appended.
    const auto& ports = g_ports[GetImpl()];
    for (const QorBaseUnknown_var& port : ports) ioPorts.Append(port);
    return ports.empty() ? S_FALSE : S_OK;
  }
};
QOR_IMPLEMENT_CLASS(DescriptionSymbolPorts, TypeOfClass_StatelessExtension, QorIVynSymbolPorts, "QorVynTestNone")

class DescriptionPort : public QorIVynPort {
  QOR_DECLARE_CLASS(DescriptionPort)
 public:
  // No symbol is needed here: the double is there so that a test port answers to QorIVynPort,
  // without which the writer refuses it.
  QorBaseUnknown_var GetSymbol() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(DescriptionPort, TypeOfClass_StatelessExtension, QorIVynPort, "QorVynTestNone")

// The application of the view's stream writes one child and counts its calls.
class DescriptionApplicative : public QorIVynSVGApplicativeOpeness {
  QOR_DECLARE_CLASS(DescriptionApplicative)
 public:
  HRESULT WriteApplicativeInfos(QorIDOMDocument_var& iDocument, QorIDOMNode_var& iElement) override {
    ++g_applicativeWrites;
    QorIDOMElement_var data;
    iDocument->createElement("Data", data);
    QorIDOMNode_var appended;
    iElement->appendChild(data, appended);
    return E_FAIL;  // not looked at
  }
};
QOR_IMPLEMENT_CLASS(DescriptionApplicative, TypeOfClass_StatelessExtension, QorIVynSVGApplicativeOpeness,
                    "QorVynTestNone")

std::string ReadAll(const fs::path& iPath) {
  // Read in binary, so the comparisons before and after a refused write are byte for byte. A file
  // that cannot be opened gives an empty string.
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Attaches the doubles to the symbol, route and test port types for the length of one test, and
// gives it a temporary folder. The symbol library is made on the first AddSymbol.
class ViewDescriptionTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    char pattern[] = "/tmp/vyndescription.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    g_applicativeWrites = 0;
    m_doubles.Add<QorIVynXMLElementInfos, DescriptionSymbolInfos>("VynSymbolInstance");
    m_doubles.Add<QorIVynSymbolPorts, DescriptionSymbolPorts>("VynSymbolInstance");
    m_doubles.Add<QorIVynXMLElementInfos, DescriptionRouteInfos>("VynRoute");
    m_doubles.Add<QorIVynPort, DescriptionPort>("DescriptionTestPort");
    m_doubles.Add<QorIVynXMLElementInfos, DescriptionPortInfos>("DescriptionTestPort");
  }
  void TearDown() override {
    // The doubles are taken off and all handles dropped before the base class ends the session.
    // The names are keyed by raw pointers, so an entry left behind could match an unrelated object
    // of a later test.
    m_doubles.Clear();
    m_reference = nullptr;
    m_library = nullptr;
    g_names.clear();
    g_ports.clear();
    fs::remove_all(m_folder);
    VynSessionTest::TearDown();
  }
  /// A named symbol of the view, with named ports.
  QorBaseUnknown_var AddSymbol(QorBaseUnknown* iView, const std::string& iName, std::vector<std::string> iPorts) {
    // One library and one symbol reference serve all the symbols of a test; the names alone
    // distinguish them.
    if (!m_reference) {
      m_library = QorVynFactories::VynSymbolLibraryFactory()->BuildVynSymbolLibrary();
      m_reference = QorIVynSymbolReferenceSet_var(m_library)->CreateVynSymbolReference();
    }
    const double placement[6] = {0, 0, 1, 0, 0, 1};
    QorBaseUnknown_var symbol(QorIVynSymbolFactory_var(iView)->CreateSymbolFromRef(m_reference, placement));
    if (!symbol) return symbol;
    g_names[symbol->GetImpl()] = iName;
    for (const std::string& portName : iPorts) {
      QorBaseUnknown_var port = Session().CreateForeign("DescriptionTestPort");
      g_names[port->GetImpl()] = portName;
      // The order of registration is the order in which ListPorts gives the ports, and so the
      // order expected in the file.
      g_ports[symbol->GetImpl()].push_back(port);
    }
    return symbol;
  }
  QorBaseUnknown_var AddRoute(QorBaseUnknown* iView, const std::string& iName, QorBaseUnknown* iFirst,
                              QorBaseUnknown* iSecond) {
    QorBaseUnknown_var route(QorIVynRouteFactory_var(iView)->CreateVynRoute(iFirst, iSecond));
    if (route) g_names[route->GetImpl()] = iName;
    return route;
  }
  /// The knowledge type name of the reference that owns the view's stream.
  /// The reference that owns the stream of the view's PLM component.
  static QorBaseUnknown_var StreamReference(QorBaseUnknown* iView) {
    // Goes from the view's core feature to its PLM component, then to the stream and the instance
    // that carries it. A stream or instance missing on the way gives a null handle, so the tests
    // check the result before using it.
    QorIPLMComponent_var component;
    QorPLMComponentInterfacesServices::GetPLMComponentOf(CoreViewFeature(iView), component);
    QorIVynCoreViewStream_var stream(component);
    QorIVynCoreViewStreamInstance_var instance(stream ? stream->GetViewStreamInstance() : QorBaseUnknown_var());
    return instance ? instance->GetViewReference() : QorBaseUnknown_var();
  }
  static std::string StreamReferenceType(QorBaseUnknown* iView) {
    QorIInstance_var reference(StreamReference(iView));
    QorIType_var type = reference ? reference->Type() : QorIType_var();
    return type ? type->Name().str() : std::string();
  }
  static QorBaseUnknown_var CoreViewFeature(QorBaseUnknown* iView) {
    // The view must support QorIVynCoreViewFeatAccess; this is not tested here.
    return QorIVynCoreViewFeatAccess_var(iView)->GetCoreViewFeature();
  }
  fs::path WritePlain(const char* iName, const std::string& iInside = "") {
    const fs::path path = m_folder / iName;
    // The smallest SVG the writer accepts, with a root height of 40 and the caller's text as last
    // child. The stream is a temporary, closed at the end of the statement, so the file is
    // complete when the path is returned.
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"40\"><g/>" << iInside << "</svg>\n";
    return path;
  }

  fs::path m_folder;
  VynKit::Doubles m_doubles;
  QorBaseUnknown_var m_library;
  QorBaseUnknown_var m_reference;
};

TEST_F(ViewDescriptionTest, EachSymbolIsFollowedByItsPortsThenTheRoutesComeInTheirOrder) {
  VynTestDocument doc;
  // Two ports, none and one: a writer that listed all symbols first and the ports after them would
  // give another order, and the valve shows that S_FALSE from ListPorts is no failure.
  QorBaseUnknown_var pump = AddSymbol(doc.view1, "pump", {"in", "out"});
  QorBaseUnknown_var valve = AddSymbol(doc.view1, "valve", {});
  QorBaseUnknown_var tank = AddSymbol(doc.view1, "tank", {"drain"});
  ASSERT_TRUE(pump && valve && tank);
  ASSERT_TRUE(AddRoute(doc.view1, "pump-valve", pump, valve));
  ASSERT_TRUE(AddRoute(doc.view1, "valve-tank", valve, tank));

  // Through the view's stream, as a user's file.
  QorIVynAlternativeStream_var stream(QorIVynCoreRefWithStream_var(doc.view1)->GetStreamRep());
  const fs::path path = m_folder / "view.svg";
  ASSERT_EQ(stream->Stream("SVG", path.string()), S_OK);
  const std::string svg = ReadAll(path);
  std::vector<std::string> order;
  // Collects the names in file order. name=" is 6 characters long, so the value starts at at + 6
  // and ends at the next quote.
  for (std::size_t at = svg.find("name=\""); at != std::string::npos; at = svg.find("name=\"", at + 1))
    order.push_back(svg.substr(at + 6, svg.find('"', at + 6) - at - 6));
  EXPECT_EQ(order,
            (std::vector<std::string>{"pump", "in", "out", "valve", "tank", "drain", "pump-valve", "valve-tank"}))
      << svg;
  const std::size_t infos = svg.find("<BoundingInfos>");
  ASSERT_NE(infos, std::string::npos);
  // The first symbol comes after the opening tag and the last route before the closing one, so the
  // whole description lies inside "BoundingInfos".
  EXPECT_LT(infos, svg.find("<Symbol"));
  EXPECT_LT(svg.rfind("<Route"), svg.find("</BoundingInfos>"));
  EXPECT_NE(svg.find("<Port name=\"in\""), std::string::npos);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ViewDescriptionTest, TheElementsAreGivenTheSVGHeight) {
  VynTestDocument doc;
  AddSymbol(doc.view1, "pump", {"in"});
  const fs::path path = WritePlain("a.svg");
  QorVynViewXMLWriter writer;
  ASSERT_EQ(writer.StreamViewToSVG(path.string(), CoreViewFeature(doc.view1), 0.0f, 0.0f), S_OK);
  const std::string svg = ReadAll(path);
  // The 40 comes from the root's height attribute in WritePlain.
  EXPECT_NE(svg.find("<Symbol name=\"pump\" svgHeight=\"40\"/>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<Port name=\"in\" svgHeight=\"40\"/>"), std::string::npos);
}

TEST_F(ViewDescriptionTest, APortThatIsNoPortAbortsTheDescriptionAndLeavesTheFile) {
  VynTestDocument doc;
  QorBaseUnknown_var pump = AddSymbol(doc.view1, "pump", {"in"});
  // The wrong object comes after a good port, so the pump and "in" come before it in the writing.
  // The file must stay as it was all the same, because it is written at the very end.
  g_ports[pump->GetImpl()].push_back(Session().CreateForeign("DescriptionTestNothing"));
  const fs::path path = WritePlain("a.svg");
  const std::string before = ReadAll(path);
  QorVynViewXMLWriter writer;
  EXPECT_EQ(writer.StreamViewToSVG(path.string(), CoreViewFeature(doc.view1), 0.0f, 0.0f), E_UNEXPECTED);
  EXPECT_EQ(ReadAll(path), before) << "nothing written back";
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |NULL handler", "BOOL IS FALSE|"}));
}

TEST_F(ViewDescriptionTest, TheApplicationWritesIntoItsElementReusedWhenTheSVGHasIt) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = CoreViewFeature(doc.view1);
  QorBaseUnknown_var reference = StreamReference(doc.view1);
  ASSERT_TRUE(QorIVynPLMReference_var(reference));
  // The stream's owner is the view itself, so a double attached to the view's type is the one the
  // writer finds.
  ASSERT_EQ(reference->GetImpl(), doc.view1->GetImpl()) << "the view owns its stream";
  const char* referenceLateType = "PCCMemVYNView";
  {
    // Without the application's interface: no element.
    const fs::path path = WritePlain("none.svg");
    QorVynViewXMLWriter writer;
    ASSERT_EQ(writer.StreamViewToSVG(path.string(), feature, 0.0f, 0.0f), S_OK);
    EXPECT_EQ(ReadAll(path).find("<Data"), std::string::npos);
  }
  // Added after the first block on purpose: that block needs a view without the application's
  // interface.
  m_doubles.Add<QorIVynSVGApplicativeOpeness, DescriptionApplicative>(referenceLateType);
  {
    // A reference without knowledge type: refused, nothing written back.
    QorKBETypeDictionary::RemoveType("VYNView");
    const fs::path path = WritePlain("untyped.svg");
    const std::string before = ReadAll(path);
    QorVynViewXMLWriter writer;
    EXPECT_EQ(writer.StreamViewToSVG(path.string(), feature, 0.0f, 0.0f), E_UNEXPECTED);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |NULL handler", "BOOL IS FALSE|"}));
    // Drops the two lines just checked, so that the last expectation of the test covers the blocks
    // that follow.
    QorOMLog::Clear();
  }
  // Puts back the type removed above; the next two blocks need it, and the dictionary is shared.
  QorKBETypeDictionary::AddType("VYNView", "VYNAbstractView", "VYNModeler03");
  ASSERT_EQ(StreamReferenceType(doc.view1), "VYNView");
  {
    const fs::path path = WritePlain("new.svg");
    QorVynViewXMLWriter writer;
    ASSERT_EQ(writer.StreamViewToSVG(path.string(), feature, 0.0f, 0.0f), S_OK);
    const std::string svg = ReadAll(path);
    // A new element goes after "BoundingInfos", which is empty because this view has no symbols or
    // routes.
    EXPECT_NE(svg.find("<BoundingInfos/><VYNView><Data/></VYNView></svg>"), std::string::npos) << svg;
  }
  {
    const fs::path path = WritePlain("kept.svg", "<VYNView kept=\"1\"/>");
    QorVynViewXMLWriter writer;
    ASSERT_EQ(writer.StreamViewToSVG(path.string(), feature, 0.0f, 0.0f), S_OK);
    const std::string svg = ReadAll(path);
    // The element already in the file keeps its attribute and its place, so it now stands before
    // "BoundingInfos", which Init appends at the end of the root.
    EXPECT_NE(svg.find("<VYNView kept=\"1\"><Data/></VYNView><BoundingInfos/></svg>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<VYNView"), svg.rfind("<VYNView")) << "no second element";
  }
  // Once for the new element and once for the kept one. The refusal of the untyped reference came
  // before the application was called.
  EXPECT_EQ(g_applicativeWrites, 2);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

}  // namespace
