// The XML stand-in: parsing with the three options, refusal of external and expanding entities,
// DOM edits written back, and the whole-or-nothing replacement of files.
#include "QorFileReplace.h"
#include "QorIXMLDOMDocumentBuilder.h"
#include "QorXMLTestSwitches.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as stored, NULs and line ends included, so whole files can be
// compared exactly. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Creates the file or truncates it, and writes iText by its length rather than up to a first NUL,
// which the tests with NUL bytes and UTF-16 text depend on. The stream closes on return, so the
// text is on disk before a parse.
void WriteAll(const fs::path& iPath, const std::string& iText) {
  std::ofstream file(iPath, std::ios::binary);
  file << iText;
}

// Gives each test a fresh folder, a builder and the parse options. The failure switches are static
// and outlive a test, so they are reset both before and after it; otherwise a switch left armed
// would fail the next test.
class XMLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array and is copied
    // to m_folder only after the call.
    char pattern[] = "/tmp/qorxml.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    ASSERT_EQ(CreateQorIXMLDOMDocumentBuilder(CLSID_XML4C_DOM, m_builder), S_OK);
    // The two lists run in step: QorEnableNameSpaces gets true, the other two get false.
    m_names.Append("QorDoValidation");
    m_names.Append("QorEnableNameSpaces");
    m_names.Append("QorResolveExternalEntities");
    m_values.Append("false");
    m_values.Append("true");
    m_values.Append("false");
  }
  void TearDown() override {
    m_builder = QorIXMLDOMDocumentBuilder_var();
    fs::remove_all(m_folder);
    QorFailureSwitch::ResetEverySwitch();
  }
  HRESULT Parse(const fs::path& iPath, QorIDOMDocument_var& oDocument) {
    return m_builder->parse(iPath.string().c_str(), m_names, m_values, nullptr, nullptr, oDocument);
  }
  /// Files of the folder other than the given ones (leftovers of a failed write).
  std::vector<std::string> Others(std::initializer_list<std::string> iKnown) {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
      const std::string name = entry.path().filename().string();
      // Looks at the folder's own entries by bare name, subfolders included but not entered, so
      // iKnown takes "a.svg" and not a path.
      if (std::find(iKnown.begin(), iKnown.end(), name) == iKnown.end()) others.push_back(name);
    }
    return others;
  }
  fs::path m_folder;
  QorIXMLDOMDocumentBuilder_var m_builder;
  QorListVal<QorUnicodeString> m_names, m_values;
};

// Follows one document from parse through attribute and child edits to a write onto the very file
// it was read from.
TEST_F(XMLTest, ParsesEditsAndWritesBackInPlace) {
  const fs::path path = m_folder / "a.svg";
  WriteAll(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"12.5\"><g/></svg>");
  QorIDOMDocument_var document;
  ASSERT_EQ(Parse(path, document), S_OK);
  QorIDOMElement_var root;
  ASSERT_EQ(document->getDocumentElement(root), S_OK);
  QorUnicodeString value;
  EXPECT_EQ(root->getAttribute("height", value), S_OK);
  EXPECT_EQ(value, "12.5");
  // A missing attribute answers S_FALSE, which is a success code, so callers have to compare with
  // S_OK rather than test for failure.
  EXPECT_EQ(root->getAttribute("width", value), S_FALSE);
  QorIDOMElement_var added;
  ASSERT_EQ(document->createElement("BoundingInfos", added), S_OK);
  QorIDOMNode_var appended;
  ASSERT_EQ(root->appendChild(added, appended), S_OK);
  EXPECT_EQ(root->appendChild(added, appended), E_INVALIDARG) << "a node has one parent";
  EXPECT_EQ(root->setAttribute("ViewOffsetX", "-0.5"), S_OK);
  // An XML name cannot contain a space; accepting this one would make the written file unreadable.
  EXPECT_EQ(root->setAttribute("bad name", "x"), E_INVALIDARG);
  QorIDOMNodeList_var children;
  ASSERT_EQ(root->getChildNodes(children), S_OK);
  // The parsed <g/> and the appended element make 2, so the valid indexes are 0 and 1 and item(2)
  // is refused further down.
  ASSERT_EQ(children->getLength(), 2);
  QorIDOMNode_var last;
  ASSERT_EQ(children->item(1, last), S_OK);
  QorUnicodeString name;
  last->getNodeName(name);
  EXPECT_EQ(name, "BoundingInfos");
  EXPECT_EQ(children->item(2, last), E_INVALIDARG);

  // Empty option lists are valid for a write.
  QorListVal<QorUnicodeString> none;
  ASSERT_EQ(m_builder->write(document, path.string().c_str(), none, none), S_OK);
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("ViewOffsetX=\"-0.5\""), std::string::npos) << text;
  EXPECT_NE(text.find("<BoundingInfos/>"), std::string::npos) << text;
  // A completed write leaves its target alone in the folder, with no temporary file beside it.
  EXPECT_TRUE(Others({"a.svg"}).empty());
}

// An ownership check: an element never appended has no parent in the tree that would free it. The
// document's handle is dropped first, while the element's is still held, which is the order in
// which a wrong owner count would show.
TEST_F(XMLTest, AnElementMadeButNeverPlacedGoesWithItsDocument) {
  const fs::path path = m_folder / "a.xml";
  WriteAll(path, "<a/>");
  QorIDOMDocument_var document;
  ASSERT_EQ(Parse(path, document), S_OK);
  QorIDOMElement_var loose;
  ASSERT_EQ(document->createElement("loose", loose), S_OK);
  document = QorIDOMDocument_var();  // the element keeps the document; both go with it (ASan checks)
  loose = QorIDOMElement_var();
}

TEST_F(XMLTest, RefusesWhatIsNotWellFormedAndUnknownOptions) {
  const fs::path path = m_folder / "bad.svg";
  WriteAll(path, "<svg><g></svg>");
  QorIDOMDocument_var document;
  EXPECT_EQ(Parse(path, document), E_FAIL);
  // A refused parse leaves the caller's handle empty, so it can be tested instead of the code.
  EXPECT_FALSE(document);
  EXPECT_EQ(Parse(m_folder / "missing.svg", document), E_FAIL);
  QorListVal<QorUnicodeString> names, values;
  names.Append("QorLoadAnything");
  values.Append("true");
  // The file is now well formed, so the refusals that follow come from the options and not from
  // the text.
  WriteAll(path, "<a/>");
  EXPECT_EQ(m_builder->parse(path.string().c_str(), names, values, nullptr, nullptr, document), E_INVALIDARG);
  // Two names now stand against a single value, with the unknown name still first; the answer
  // stays E_INVALIDARG.
  names.Append("QorDoValidation");
  EXPECT_EQ(m_builder->parse(path.string().c_str(), names, values, nullptr, nullptr, document), E_INVALIDARG);
}

// Accepts two outcomes: the parse refuses the document, or it succeeds and the entity's content
// appears neither in the text read nor in the file written back.
TEST_F(XMLTest, AnExternalEntityIsNeitherLoadedNorExpanded) {
  const fs::path secret = m_folder / "secret.txt";
  WriteAll(secret, "TOPSECRET");
  const fs::path path = m_folder / "xxe.svg";
  WriteAll(path, "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY x SYSTEM \"file://" + secret.string() +
                     "\">]>\n<svg><t>&x;</t></svg>");
  QorIDOMDocument_var document;
  HRESULT hr = Parse(path, document);
  if (hr == S_OK) {
    QorIDOMElement_var root;
    ASSERT_EQ(document->getDocumentElement(root), S_OK);
    QorUnicodeString text;
    root->getTextContent(text);
    EXPECT_EQ(text.str().find("TOPSECRET"), std::string::npos);
    QorListVal<QorUnicodeString> none;
    // Serializing is a second place where an entity could be expanded, so the written file is
    // checked as well as the text in memory.
    ASSERT_EQ(m_builder->write(document, path.string().c_str(), none, none), S_OK);
    EXPECT_EQ(ReadAll(path).find("TOPSECRET"), std::string::npos) << "left as a reference";
  } else {
    EXPECT_EQ(hr, E_FAIL);
  }
}

TEST_F(XMLTest, AnEntityBombIsRefusedOrLeftUnexpanded) {
  std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a0 \"hahahahahahahahahaha\">\n";
  // Each level refers ten times to the one below. a0 has 20 characters, a1 stands for 200, and a12
  // for 20 * 10^12, from a source of under a kilobyte.
  for (int i = 1; i <= 12; ++i) {
    bomb += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) bomb += "&a" + std::to_string(i - 1) + ";";
    bomb += "\">\n";
  }
  bomb += "]>\n<svg><t>&a12;</t></svg>";
  const fs::path path = m_folder / "bomb.svg";
  WriteAll(path, bomb);
  QorIDOMDocument_var document;
  HRESULT hr = Parse(path, document);
  if (hr == S_OK) {
    QorIDOMElement_var root;
    ASSERT_EQ(document->getDocumentElement(root), S_OK);
    QorListVal<QorUnicodeString> none;
    ASSERT_EQ(m_builder->write(document, path.string().c_str(), none, none), S_OK);
    // The limit lies far above the size of the source and far below even a partial expansion: a4
    // alone would stand for 200,000 characters.
    EXPECT_LT(fs::file_size(path), 100000u) << "not expanded";
    EXPECT_NE(ReadAll(path).find("&a12;"), std::string::npos);
  } else {
    EXPECT_EQ(hr, E_FAIL);
  }
}

TEST_F(XMLTest, ABuilderOfAnotherClassOrUnderItsSwitchIsNotMade) {
  QorIXMLDOMDocumentBuilder_var builder;
  // An interface's id is not the class id of a builder, so the request is an invalid argument
  // rather than a failure.
  EXPECT_EQ(CreateQorIXMLDOMDocumentBuilder(IID_QorIDOMNode, builder), E_INVALIDARG);
  EXPECT_FALSE(builder);
  // The class id below is the one SetUp succeeds with, so the E_FAIL can only come from the
  // switch.
  QorXMLTestSwitches::CreateBuilder.FailNext(1);
  EXPECT_EQ(CreateQorIXMLDOMDocumentBuilder(CLSID_XML4C_DOM, builder), E_FAIL);
  EXPECT_FALSE(builder);
}

TEST_F(XMLTest, BadTargetsAreRefusedAndNothingOutsideChanges) {
  const fs::path outside = m_folder / "outside.txt";
  WriteAll(outside, "keep");
  const fs::path link = m_folder / "link.svg";
  fs::create_symlink(outside, link);
  fs::create_directory(m_folder / "dir");
  // A missing parent folder has a code of its own. An empty path, a folder with or without a
  // trailing slash, and a symbolic link all count as invalid arguments.
  struct Case {
    std::string path;
    HRESULT expected;
  } cases[] = {
      {"", E_INVALIDARG},
      {(m_folder / "no" / "such" / "a.svg").string(), QOR_E_PATH_NOT_FOUND},
      {(m_folder / "dir").string(), E_INVALIDARG},
      {(m_folder / "dir").string() + "/", E_INVALIDARG},
      {link.string(), E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(QorFileReplace::Write(c.path, "new", 3), c.expected);
  }
  // Writing through the link would have changed outside.txt, and renaming over the link would have
  // turned it into a plain file; this check and the next rule out both.
  EXPECT_EQ(ReadAll(outside), "keep");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_empty(m_folder / "dir"));
  EXPECT_EQ(Others({"outside.txt", "link.svg", "dir"}), std::vector<std::string>());
}

TEST_F(XMLTest, AReplacementKeepsTheOldContentUntilItIsComplete) {
  const fs::path path = m_folder / "a.txt";
  WriteAll(path, "old");
  ::chmod(path.c_str(), 0640);
  {
    // The block ends with no call that completes the replacement, so leaving the scope has to
    // discard the text and any temporary file.
    QorFileReplace file;
    ASSERT_EQ(file.Open(path.string()), S_OK);
    std::fputs("half", file.File());
    EXPECT_EQ(ReadAll(path), "old");
  }  // abandoned
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_EQ(Others({"a.txt"}), std::vector<std::string>());
  ASSERT_EQ(QorFileReplace::Write(path.string(), "new", 3), S_OK);
  EXPECT_EQ(ReadAll(path), "new");
  struct stat info {};
  ::stat(path.c_str(), &info);
  // 0640 differs both from the 0600 of a mkstemp file and from the 0644 of a plain creation under
  // umask 022, so permissions that were not carried over would show.
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the target keeps its permissions";
}

}  // namespace

// A write after edits of the root's attributes and appended children copies the parsed text; any
// other edit writes the document whole. Either way the file holds the same document as a whole
// serialization of the edited tree.
TEST_F(XMLTest, AWriteKeepsTheParsedTextAroundTheRootsEditsAndWritesWholeAfterDeeperEdits) {
  // deepEdit adds an element below <g>, an edit that copying the parsed text cannot express.
  struct Case {
    const char* source;
    bool deepEdit;
    const char* expected;
  };
  // The first case shows what is copied: the comments and the odd "</svg >" survive as typed,
  // while the root's start tag is written anew, so a='1' gets double quotes and the two spaces
  // before b become one. "<svg/>" has no end tag to insert a child before, and its result has the
  // declaration and final newline of a whole write even without a deep edit.
  const Case cases[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- printed -->\n<svg a='1'  b=\"x&gt;y\">\n<g><p/></g>\n</svg >\n"
       "<!-- end -->\n",
       false,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- printed -->\n<svg a=\"1\" b=\"x&gt;y\" "
       "V=\"-0.5\">\n<g><p/></g>\n"
       "<Added k=\"&lt;\"/></svg >\n<!-- end -->\n"},
      {"<!DOCTYPE svg PUBLIC \"-//x//y\" \"none.dtd\"><s:svg xmlns:s=\"urn:s\"><s:g/></s:svg>", false,
       "<!DOCTYPE svg PUBLIC \"-//x//y\" \"none.dtd\"><s:svg xmlns:s=\"urn:s\" V=\"-0.5\"><s:g/><Added k=\"&lt;\"/>"
       "</s:svg>"},
      {"<svg/>", false, "<?xml version=\"1.0\"?>\n<svg V=\"-0.5\"><Added k=\"&lt;\"/></svg>\n"},
      {"<svg>\n<g><p/></g>\n</svg>\n", true,
       "<?xml version=\"1.0\"?>\n<svg V=\"-0.5\">\n<g><p/><Deep/></g>\n<Added k=\"&lt;\"/></svg>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const fs::path path = m_folder / "doc.xml";
    WriteAll(path, c.source);
    QorIDOMDocument_var document;
    ASSERT_EQ(Parse(path, document), S_OK);
    QorIDOMElement_var root;
    ASSERT_EQ(document->getDocumentElement(root), S_OK);
    EXPECT_EQ(root->setAttribute("V", "-0.5"), S_OK);
    if (c.deepEdit) {
      QorIDOMNodeList_var children;
      root->getChildNodes(children);
      QorIDOMNode_var g, appended;
      // Index 0 is the newline between <svg> and <g>, which is a text node of its own.
      children->item(1, g);
      QorIDOMElement_var deep;
      document->createElement("Deep", deep);
      ASSERT_EQ(g->appendChild(deep, appended), S_OK);
    }
    QorIDOMElement_var added;
    document->createElement("Added", added);
    // The character has to be escaped on output, hence k="&lt;" in each expected text.
    added->setAttribute("k", "<");
    QorIDOMNode_var appended;
    ASSERT_EQ(root->appendChild(added, appended), S_OK);
    ASSERT_EQ(m_builder->write(document, path.string().c_str(), {}, {}), S_OK);
    EXPECT_EQ(ReadAll(path), c.expected);
    EXPECT_TRUE(Others({"doc.xml"}).empty());
  }
}

// Content below the root's children is read when something first looks at it: what it gives then,
// and what a whole write holds, are those of the parsed text, namespaces and references included.
TEST_F(XMLTest, DeeperContentReadsAsParsedWhenFirstReached) {
  const fs::path path = m_folder / "deep.svg";
  // Packs into <k:p> what a late read could get wrong: a prefix declared on the root, an entity
  // and a character reference, a CDATA section and a comment.
  const std::string source =
      "<svg xmlns=\"urn:d\" xmlns:k=\"urn:k\">\n<g id=\"a\"><k:p x=\"1\">a&amp;b&#65;<![CDATA[<c>]]><!--n--></k:p>"
      "<q/></g>\n<g id=\"b\">tail</g>\n</svg>";
  struct Case {
    const char* name;
    int edit;  // 0: read only, 1: append under <k:p>, 2: replace the text of the second <g>
    const char* expected;
  };
  // In a whole write "&#65;" comes back as the plain letter A, since a character reference is
  // resolved in parsing, while "&amp;" is escaped again and the CDATA section keeps its form.
  const Case cases[] = {
      {"read", 0, nullptr},
      {"deep append", 1,
       "<?xml version=\"1.0\"?>\n<svg xmlns=\"urn:d\" xmlns:k=\"urn:k\">\n<g id=\"a\"><k:p x=\"1\">a&amp;bA"
       "<![CDATA[<c>]]><!--n--><Deep/></k:p><q/></g>\n<g id=\"b\">tail</g>\n</svg>\n"},
      {"replaced text", 2,
       "<?xml version=\"1.0\"?>\n<svg xmlns=\"urn:d\" xmlns:k=\"urn:k\">\n<g id=\"a\"><k:p x=\"1\">a&amp;bA"
       "<![CDATA[<c>]]><!--n--></k:p><q/></g>\n<g id=\"b\">new</g>\n</svg>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(path, source);
    QorIDOMDocument_var document;
    ASSERT_EQ(Parse(path, document), S_OK);
    QorIDOMElement_var root;
    ASSERT_EQ(document->getDocumentElement(root), S_OK);
    QorIDOMNodeList_var children;
    ASSERT_EQ(root->getChildNodes(children), S_OK);
    // Newline, first <g>, newline, second <g>, newline: the elements are at 1 and 3.
    ASSERT_EQ(children->getLength(), 5);
    QorIDOMNode_var first, second;
    children->item(1, first);
    children->item(3, second);
    QorUnicodeString text;
    if (c.edit == 0) {
      EXPECT_EQ(root->getTextContent(text), S_OK);
      // The pieces in document order: "\n", then "a&bA" and "<c>" from <k:p>, "\n", "tail", "\n".
      // The comment and the empty <q/> add nothing.
      EXPECT_EQ(text, "\na&bA<c>\ntail\n");
      QorIDOMNodeList_var inner;
      ASSERT_EQ(first->getChildNodes(inner), S_OK);
      ASSERT_EQ(inner->getLength(), 2);
      QorIDOMNode_var p;
      inner->item(0, p);
      QorUnicodeString name;
      p->getNodeName(name);
      EXPECT_EQ(name, "k:p");
      QorIDOMNodeList_var leaves;
      ASSERT_EQ(p->getChildNodes(leaves), S_OK);
      // The references do not split the text, so "a&amp;b&#65;" is a single node.
      EXPECT_EQ(leaves->getLength(), 3) << "text, CDATA, comment";
      EXPECT_EQ(second->getTextContent(text), S_OK);
      EXPECT_EQ(text, "tail");
      // The read-only case has no expected file, so it stops before the write.
      continue;
    }
    if (c.edit == 1) {
      QorIDOMNodeList_var inner;
      ASSERT_EQ(first->getChildNodes(inner), S_OK);
      QorIDOMNode_var p, appended;
      inner->item(0, p);
      QorIDOMElement_var deep;
      document->createElement("Deep", deep);
      ASSERT_EQ(p->appendChild(deep, appended), S_OK);
    } else {
      // setTextContent is called on an element, so the node handle is first converted, and checked
      // in case the conversion gives nothing.
      QorIDOMElement_var g(second);
      ASSERT_TRUE(g);
      ASSERT_EQ(g->setTextContent("new"), S_OK);
    }
    ASSERT_EQ(m_builder->write(document, path.string().c_str(), {}, {}), S_OK);
    EXPECT_EQ(ReadAll(path), c.expected);
  }
}

// A mismatched end tag, a repeated attribute and an undeclared entity, each below the root's
// children. That content may be read late, yet parse has to report its faults at once, as no later
// call could refuse the document.
TEST_F(XMLTest, AFaultDeepInsideTheTextIsRefusedLikeOneAtTheTop) {
  const fs::path path = m_folder / "bad.svg";
  for (const char* text : {"<svg><g><p><q></p></g></svg>", "<svg><g><p a=\"1\" a=\"2\"/></g></svg>",
                           "<svg><g><p>&undeclared;</p></g></svg>"}) {
    SCOPED_TRACE(text);
    WriteAll(path, text);
    QorIDOMDocument_var document;
    EXPECT_EQ(Parse(path, document), E_FAIL);
    EXPECT_FALSE(document);
  }
}

namespace {

/// Runs a program with its arguments; its exit code (-1 when it cannot run).
int RunProgram(const std::vector<std::string>& iArguments) {
  std::vector<char*> argv;
  // The pointers refer into iArguments, which stays alive until the call returns; the cast only
  // satisfies the char* signature of posix_spawn.
  for (const std::string& argument : iArguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // The argument array has to end with a null pointer, as nothing else tells its length.
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument has to be the program's path.
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // An exit code exists only after a normal exit; a program ended by a signal also gives -1.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

// libxml2 reads up to a NUL byte: a text that goes on after it is not the document that was read,
// and a write spliced into it would take the bytes after the NUL for the root's end tag.
TEST_F(XMLTest, BytesAfterTheDocumentTheParserReadAreRefused) {
  const fs::path path = m_folder / "a.svg";
  // The lengths are explicit because a string built from the bare literal would stop at its first
  // NUL. "<r></r>" is 7 bytes, the NUL 1 and "</r>" 4, which makes 12. The last text is UTF-16,
  // where single zero bytes are normal and only a whole zero unit is a NUL.
  const std::string cases[] = {std::string("<r></r>\0</r>", 12), std::string("<r/>\0", 5),
                               std::string("<r></r>\n<!-- x -->\0\n", 20),
                               std::string("\xff\xfe<\0r\0/\0>\0\0\0<\0", 14)};
  for (const std::string& text : cases) {
    // PrintToString escapes the NULs, which would otherwise cut the trace short.
    SCOPED_TRACE(testing::PrintToString(text));
    WriteAll(path, text);
    QorIDOMDocument_var document;
    EXPECT_EQ(Parse(path, document), E_FAIL);
    EXPECT_FALSE(document);
    EXPECT_EQ(ReadAll(path), text);
  }
  // A text in UTF-16 ends where its document ends: it reads, and is written back in ASCII.
  const std::string utf16("\xff\xfe<\0r\0 \0a\0=\0\"\0\xe9\0\"\0/\0>\0\n\0", 24);
  WriteAll(path, utf16);
  QorIDOMDocument_var document;
  ASSERT_EQ(Parse(path, document), S_OK);
  QorIDOMElement_var root;
  ASSERT_EQ(document->getDocumentElement(root), S_OK);
  QorUnicodeString value;
  EXPECT_EQ(root->getAttribute("a", value), S_OK);
  // U+00E9 is stored as the bytes E9 00 in the UTF-16 source and comes out as C3 A9, its UTF-8
  // form.
  EXPECT_EQ(value, "\xc3\xa9");
  ASSERT_EQ(m_builder->write(document, path.string().c_str(), {}, {}), S_OK);
  // The declaration names no encoding, so the output keeps to ASCII and writes the letter as a
  // character reference.
  EXPECT_EQ(ReadAll(path), "<?xml version=\"1.0\"?>\n<r a=\"&#xE9;\"/>\n");
}

// A document read in another encoding is written back whole in UTF-8 with a declaration that says
// so, which another reader parses to the same content.
TEST_F(XMLTest, ADocumentInAnotherEncodingIsWrittenInUTF8) {
  ASSERT_STRNE(VYN_XMLLINT, "") << "xmllint is needed (install libxml2-utils)";
  struct Case {
    std::string source;
    const char* expected;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<svg height=\"+AOk-\"><g/></svg>\n",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg height=\"\xc3\xa9\"><g/><BoundingInfos/></svg>\n"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<svg height=\"\xe9\"><g/></svg>\n",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg height=\"\xc3\xa9\"><g/><BoundingInfos/></svg>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const fs::path path = m_folder / "a.svg";
    WriteAll(path, c.source);
    QorIDOMDocument_var document;
    ASSERT_EQ(Parse(path, document), S_OK);
    QorIDOMElement_var root, added;
    ASSERT_EQ(document->getDocumentElement(root), S_OK);
    QorUnicodeString value;
    EXPECT_EQ(root->getAttribute("height", value), S_OK);
    // Both sources spell U+00E9: "+AOk-" is its UTF-7 form, and the byte E9 its ISO-8859-1 form.
    EXPECT_EQ(value, "\xc3\xa9");
    // Appending to the root is an edit that can otherwise reuse the parsed text. Here the source
    // bytes are in another encoding, so mixing them with UTF-8 output would corrupt the file.
    ASSERT_EQ(document->createElement("BoundingInfos", added), S_OK);
    QorIDOMNode_var appended;
    ASSERT_EQ(root->appendChild(added, appended), S_OK);
    ASSERT_EQ(m_builder->write(document, path.string().c_str(), {}, {}), S_OK);
    EXPECT_EQ(ReadAll(path), c.expected);
    // --noout suppresses the printed document and --nonet forbids network access; exit code 0
    // means the file parsed.
    EXPECT_EQ(RunProgram({VYN_XMLLINT, "--noout", "--nonet", path.string()}), 0);
  }
}

// References to the document's own entities stay references: the text of a node writes them as
// the document does, however large their replacement.
TEST_F(XMLTest, TheTextOfANodeLeavesEntityReferencesUnexpanded) {
  // Expanded, 20,000 references of 100,000 characters each would take 2 * 10^9 characters; kept as
  // "&big;" they take 5 each, 100,000 in all.
  std::string source = "<!DOCTYPE svg [<!ENTITY big \"" + std::string(100000, 'x') + "\">]>\n<svg><t>a";
  for (int i = 0; i < 20000; ++i) source += "&big;";
  source += "<![CDATA[<c>]]>&amp;<!--n--><?p q?><u>b</u></t></svg>";
  const fs::path path = m_folder / "refs.svg";
  WriteAll(path, source);
  QorIDOMDocument_var document;
  ASSERT_EQ(Parse(path, document), S_OK);
  QorIDOMElement_var root;
  ASSERT_EQ(document->getDocumentElement(root), S_OK);
  QorUnicodeString text;
  ASSERT_EQ(root->getTextContent(text), S_OK);
  std::string expected = "a";
  for (int i = 0; i < 20000; ++i) expected += "&big;";
  // The CDATA section gives its characters and "&amp;" its ampersand, the comment and the
  // processing instruction give nothing, and <u> gives "b".
  expected += "<c>&b";
  EXPECT_EQ(text.str(), expected);
  // The document's text equals the root's: the DTD and its entity value add nothing.
  ASSERT_EQ(document->getTextContent(text), S_OK);
  EXPECT_EQ(text.str(), expected);
}

// What a DTD declares is not read as if the document wrote it: no default attribute value, no
// replacement of a reference among the nodes, nothing to append to below a reference or a text.
TEST_F(XMLTest, OnlyWhatTheDocumentWritesIsRead) {
  const fs::path path = m_folder / "dtd.svg";
  // The DTD offers a default for height and a fixed value for width, neither of which the root
  // writes. The root does write k:height, which a lookup by local name alone would mistake for
  // height.
  WriteAll(path,
           "<!DOCTYPE svg [<!ATTLIST svg height CDATA \"99\" width CDATA #FIXED \"7\">"
           "<!ENTITY e \"<g>in</g>\"><!ENTITY w \"5\">]>\n<svg xmlns:k=\"urn:k\" k:height=\"3\" depth=\"1&w;2\">&e;"
           "text</svg>");
  QorIDOMDocument_var document;
  ASSERT_EQ(Parse(path, document), S_OK);
  QorIDOMElement_var root;
  ASSERT_EQ(document->getDocumentElement(root), S_OK);
  QorUnicodeString value;
  EXPECT_EQ(root->getAttribute("height", value), S_FALSE) << value.str();
  EXPECT_EQ(value, "");
  EXPECT_EQ(root->getAttribute("width", value), S_FALSE) << value.str();
  EXPECT_EQ(root->getAttribute("k:height", value), S_OK);
  EXPECT_EQ(value, "3");
  EXPECT_EQ(root->getAttribute("depth", value), S_OK);
  // The reference stays inside the value; expanding it would give "152".
  EXPECT_EQ(value, "1&w;2");
  // Has to change the attribute already there rather than add a second one, as the start tag
  // compared at the end shows.
  EXPECT_EQ(root->setAttribute("k:height", "4"), S_OK);
  EXPECT_EQ(root->getAttribute("k:height", value), S_OK);
  EXPECT_EQ(value, "4");

  QorIDOMNodeList_var children;
  ASSERT_EQ(root->getChildNodes(children), S_OK);
  // The reference "&e;" is one child and "text" the other; the <g> in the entity's value is not
  // counted.
  ASSERT_EQ(children->getLength(), 2);
  QorIDOMElement_var added;
  ASSERT_EQ(document->createElement("added", added), S_OK);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QorIDOMNode_var child, appended;
    ASSERT_EQ(children->item(i, child), S_OK);
    QorIDOMNodeList_var below;
    ASSERT_EQ(child->getChildNodes(below), S_OK);
    EXPECT_EQ(below->getLength(), 0);
    // The same element is refused by both children and then accepted by the root, so a refusal
    // must leave it without a parent.
    EXPECT_EQ(child->appendChild(added, appended), E_INVALIDARG);
    EXPECT_FALSE(appended);
  }
  QorIDOMNode_var appended;
  ASSERT_EQ(root->appendChild(added, appended), S_OK);
  ASSERT_EQ(m_builder->write(document, path.string().c_str(), {}, {}), S_OK);
  const std::string written = ReadAll(path);
  EXPECT_NE(written.find("<svg xmlns:k=\"urn:k\" k:height=\"4\" depth=\"1&w;2\">&e;text<added/></svg>"),
            std::string::npos)
      << written;
  // The declarations have to survive the write, or the references kept in the body would be
  // undeclared on the next read.
  EXPECT_NE(written.find("<!ENTITY e \"<g>in</g>\">"), std::string::npos) << written;
}
