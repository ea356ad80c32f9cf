#include "VynInterfacesDoc.h"

#include "frame/QorVynRegistration.h"

#include "QorMetaClass.h"
#include "QorOMDictionary.h"

#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

const char* HowText(VynRegistrationTable::How iHow) {
  switch (iHow) {
    case VynRegistrationTable::How::BOA:
      return "BOA";
    case VynRegistrationTable::How::TIE:
      return "TIE";
    case VynRegistrationTable::How::Own:
      return "own";
    case VynRegistrationTable::How::None:
      break;
  }
  return "-";
}

std::string LateTypesCell(const std::vector<std::string>& iLateTypes) {
  if (iLateTypes.empty()) return "-";
  if (iLateTypes.size() == 1 && QorMetaClass::IsNullLateType(iLateTypes.front().c_str()))
    return "its own objects (\"" + iLateTypes.front() + "\")";
  std::string cell;
  for (const std::string& lateType : iLateTypes) cell += (cell.empty() ? "" : ", ") + lateType;
  return cell;
}

std::string Stem(const std::string& iFile) {
  const std::size_t slash = iFile.rfind('/');
  std::string name = slash == std::string::npos ? iFile : iFile.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

struct Row {
  std::string className;
  VynRegistrationTable::How how;
  std::vector<std::string> lateTypes;
  bool operator<(const Row& iOther) const {
    return std::tie(className, how, lateTypes) < std::tie(iOther.className, iOther.how, iOther.lateTypes);
  }
};

}  // namespace

VynInterfacesDoc::VynInterfacesDoc(const std::vector<VynRegistrationTable::Entry>& iEntries,
                                   const VynClassFiles& iFiles) {
  // Byte order throughout, so that the text does not depend on the locale or on the link order.
  std::map<std::string, std::set<Row>> byInterface;
  std::set<std::string> registeredInterfaces;
  std::set<std::string> classes;
  for (const VynRegistrationTable::Entry& entry : iEntries) {
    if (entry.kind == "interface") registeredInterfaces.insert(entry.interfaceName);
    if (entry.how == VynRegistrationTable::How::None) continue;
    byInterface[entry.interfaceName].insert(Row{entry.className, entry.how, entry.lateTypes});
    classes.insert(entry.className);
  }

  // The file cell of each class, each problem told once.
  std::map<std::string, std::string> fileCells;
  for (const std::string& className : classes) {
    auto found = iFiles.Files().find(className);
    if (found == iFiles.Files().end() || found->second.empty()) {
      m_problems.push_back(className + ": no QOR_IMPLEMENT_CLASS line found in the library's sources");
      fileCells[className] = "not found";
    } else if (found->second.size() > 1) {
      std::string files;
      for (const std::string& file : found->second) files += (files.empty() ? "" : ", ") + file;
      m_problems.push_back(className + ": implemented in more than one file (" + files + ")");
      fileCells[className] = "more than one file";
    } else {
      fileCells[className] = "`" + found->second.front() + "`";
    }
  }
  for (const std::string& unreadable : iFiles.Unreadable()) m_problems.push_back(unreadable + ": cannot be read");

  std::size_t registrations = 0;
  for (const auto& [interfaceName, rows] : byInterface) registrations += rows.size();

  std::ostringstream out;
  out << "# Who answers each interface\n\n"
      << "<!-- Generated from the library's registration table: do not edit. `" << kRewriteCommand
      << "` rewrites it; a test fails while it differs from what the library registers. -->\n\n"
      << "Behaviour crosses the library's folders only through interface calls, so the include lines cannot tell "
         "which class answers an interface on a given kind of object. This file lists, for every interface that "
         "a class of the library registers with the platform's dictionary, each class that answers it, how, on "
         "which late types, and the source file holding the class's `QOR_IMPLEMENT_CLASS` line (many classes "
         "live in a file of another name: the last section lists them).\n\n"
      << "- **BOA**: the extension is itself the interface's object (creator `CreateBOA<Interface><Class>`).\n"
      << "- **TIE**: a tie forwards the interface's operations to the extension (creator "
         "`CreateTIE<Interface><Class>`).\n"
      << "- **own**: a creator of the class's own, neither BOA nor TIE.\n"
      << "- **late types**: the class answers on components of each late type listed; *its own objects* for an "
         "implementation class, which is looked up by its class name.\n\n"
      << "Interfaces that an implementation class answers through its own C++ bases need no registration and "
         "are not listed. The same table, entry by entry in table order: `vynhost --registrations`.\n\n"
      << byInterface.size() << " interfaces, " << classes.size() << " classes, " << registrations
      << " registrations.\n";

  for (const auto& [interfaceName, rows] : byInterface) {
    out << "\n## `" << interfaceName << "`\n\n";
    if (registeredInterfaces.count(interfaceName))
      out << "One of the library's own interfaces (registered by its identifier).\n\n";
    out << "| class | how | late types | file |\n|---|---|---|---|\n";
    for (const Row& row : rows)
      out << "| `" << row.className << "` | " << HowText(row.how) << " | " << LateTypesCell(row.lateTypes) << " | "
          << fileCells[row.className] << " |\n";
  }

  std::vector<std::string> unanswered;
  for (const std::string& interfaceName : registeredInterfaces)
    if (!byInterface.count(interfaceName)) unanswered.push_back(interfaceName);
  out << "\n## Interfaces the library registers that none of its classes answers\n\n";
  if (unanswered.empty()) out << "None.\n";
  for (const std::string& interfaceName : unanswered) out << "- `" << interfaceName << "`\n";

  out << "\n## Classes in a file of another name\n\n"
      << "Every class of the library (registered or not) whose `QOR_IMPLEMENT_CLASS` line is in a source not "
         "named after it.\n\n"
      << "| class | file |\n|---|---|\n";
  for (const auto& [className, files] : iFiles.Files())
    for (const std::string& file : files)
      if (Stem(file) != className) out << "| `" << className << "` | `" << file << "` |\n";

  m_text = out.str();
}

VynInterfacesDoc VynInterfacesDoc::OfTheLibrary(const std::filesystem::path& iSourceRoot) {
  QorOMRuntime::LoadPendingModules();
  std::vector<VynRegistrationTable::Entry> entries;
  const std::vector<int> modules =
      VynRegistrationTable::ModulesOfObjectHolding(reinterpret_cast<const void*>(&QorVynModelerFrameworkMarker));
  for (int module : modules)
    for (VynRegistrationTable::Entry& entry : VynRegistrationTable::Read(module)) entries.push_back(std::move(entry));
  VynInterfacesDoc doc(entries, VynClassFiles::Scan(iSourceRoot, "VynModeler"));
  if (modules.empty()) doc.m_problems.insert(doc.m_problems.begin(), "the library has no registration table loaded");
  return doc;
}
