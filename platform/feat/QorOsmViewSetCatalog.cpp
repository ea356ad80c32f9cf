/*
 * Reads a line-based catalog text and turns it into startups and typed attributes. Load makes two
 * passes: the first parses and checks every line into a list of declarations, the second applies
 * the list to QorOsmCatalogs and QorFeatAttributeCatalog. A malformed line therefore stops the
 * load before anything is declared, while a clash of kinds shows only in the second pass, which
 * carries on past it. The core catalog goes through the same path from a static registration.
 */
#include "QorOsmViewSetCatalog.h"

#include "QorFeatAttributes.h"
#include "QorOMClassKit.h"
#include "QorOsmSUHandler.h"

#include <sstream>
#include <vector>

namespace {

// The kinds a text can name; one missing here is refused as unknown.
constexpr QorSpecAttrKind kKinds[] = {
    QorSpecAttrKind::Double,         QorSpecAttrKind::Integer,       QorSpecAttrKind::Boolean,
    QorSpecAttrKind::String,         QorSpecAttrKind::SpecObject,    QorSpecAttrKind::Component,
    QorSpecAttrKind::SpecObjectList, QorSpecAttrKind::ComponentList, QorSpecAttrKind::ExternalLink,
    QorSpecAttrKind::DoubleList,     QorSpecAttrKind::IntegerList,   QorSpecAttrKind::BooleanList,
};

bool KindOfName(const std::string& iName, QorSpecAttrKind& oKind) {
  for (QorSpecAttrKind kind : kKinds)
    if (iName == QorSpecAttrKindName(kind)) {
      oKind = kind;
      return true;
    }
  return false;
}

// One checked line, kept for the second pass. A startup uses only line and type; line is kept so
// that a late clash can still name its place.
struct Declaration {
  int line = 0;
  bool startup = false;
  std::string type;
  std::string name;
  QorSpecAttrKind kind = QorSpecAttrKind::Integer;
  bool hasDefaults = false;
  std::vector<std::string> defaults;
};

std::string LineError(int iLine, const std::string& iWhat) { return "line " + std::to_string(iLine) + ": " + iWhat; }

/// The words of a line, without its comment.
std::vector<std::string> WordsOf(const std::string& iLine) {
  // Without a '#', find gives npos and substr takes the whole line. A '#' inside a word cuts it
  // too, so no name or value can contain one.
  std::istringstream stream(iLine.substr(0, iLine.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace

HRESULT QorOsmCatalogText::Load(const QorUnicodeString& iCatalog, const std::string& iText, std::string* oError) {
  if (oError) oError->clear();
  auto refuse = [oError](const std::string& iWhat) {
    if (oError) *oError = iWhat;
    return E_INVALIDARG;
  };
  if (iCatalog.IsEmpty()) return refuse("no catalog name");
  std::vector<Declaration> declarations;
  std::istringstream lines(iText);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) continue;
    Declaration declaration;
    declaration.line = number;
    if (words[0] == "startup") {
      if (words.size() != 2) return refuse(LineError(number, "startup takes one type"));
      declaration.startup = true;
      declaration.type = words[1];
    } else if (words[0] == "attribute") {
      // The "=" must be a word of its own: "attribute T N Integer = 1" has six words, with "=" at
      // index 4 and the values from index 5.
      if (words.size() < 4 || (words.size() > 4 && words[4] != "="))
        return refuse(LineError(number, "attribute takes a type, a name and a kind"));
      declaration.type = words[1];
      declaration.name = words[2];
      if (!KindOfName(words[3], declaration.kind)) return refuse(LineError(number, "unknown kind " + words[3]));
      if (words.size() > 4) {
        declaration.hasDefaults = true;
        declaration.defaults.assign(words.begin() + 5, words.end());
        if (!QorFeatAttributeCatalog::AreValidDefaults(declaration.kind, declaration.defaults))
          return refuse(LineError(number, "default values do not fit the kind " + words[3]));
      }
    } else {
      return refuse(LineError(number, "unknown declaration " + words[0]));
    }
    declarations.push_back(declaration);
  }
  HRESULT result = S_OK;
  for (const Declaration& declaration : declarations) {
    if (declaration.startup) {
      // Declaring again would replace the entry and drop an initializer set by other code.
      if (!QorOsmCatalogs::HasStartup(iCatalog, declaration.type.c_str()))
        QorOsmCatalogs::DeclareStartup(iCatalog, declaration.type.c_str());
      continue;
    }
    if (QorFeatAttributeCatalog::Declare(declaration.type.c_str(), declaration.name.c_str(), declaration.kind) ==
        E_INVALIDARG) {
      // Only the first clash is reported; later lines are still declared.
      if (result == S_OK)
        result = refuse(LineError(declaration.line, declaration.name + " is declared with another kind"));
      // Skips the defaults as well, since they were checked against the refused kind.
      continue;
    }
    if (declaration.hasDefaults)
      QorFeatAttributeCatalog::SetDefault(declaration.type.c_str(), declaration.name.c_str(), declaration.defaults);
  }
  return result;
}

void QorOsmViewSetCatalog::Declare() {
  QorOsmCatalogText::Load("VynModelerCore.feat", QorOsmCatalogText::CoreCatalogText());
}

QOR_OM_STATIC_REGISTRATION(QorOsmViewSetCatalog::Declare())
