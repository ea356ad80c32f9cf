// The text of docs/INTERFACES.md: for each interface, the classes of the library that answer it,
// how, on which late types, and the file each class lives in.
#pragma once

#include "VynClassFiles.h"
#include "VynRegistrationTable.h"

#include <filesystem>
#include <string>
#include <vector>

class VynInterfacesDoc {
 public:
  /// The command that rewrites the committed file, named in the file itself and in the test's message.
  static constexpr const char* kRewriteCommand = "cmake --build --preset default --target interfaces_doc";
  /// The committed file, relative to the project's root.
  static constexpr const char* kPath = "docs/INTERFACES.md";

  /// The text for the given entries and class files; what cannot be told is in Problems().
  VynInterfacesDoc(const std::vector<VynRegistrationTable::Entry>& iEntries, const VynClassFiles& iFiles);

  /// The text of the library loaded with this program, its classes' files read under iSourceRoot.
  static VynInterfacesDoc OfTheLibrary(const std::filesystem::path& iSourceRoot);

  const std::string& Text() const { return m_text; }
  /// A registered class whose file is not found or not one, a source that cannot be read, a
  /// library without a registration table: each makes the text wrong.
  const std::vector<std::string>& Problems() const { return m_problems; }

 private:
  std::string m_text;
  std::vector<std::string> m_problems;
};
