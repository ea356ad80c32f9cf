// Where each class of the library lives: the source file that holds its QOR_IMPLEMENT_CLASS line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class VynClassFiles {
 public:
  /// Reads every source (*.cpp, tests excepted) under iRoot/iFolder, in name order; files are named
  /// relative to iRoot with '/'. A file that cannot be read is added to Unreadable().
  static VynClassFiles Scan(const std::filesystem::path& iRoot, const std::string& iFolder);

  /// Adds the classes that one source text implements: the class named by each
  /// QOR_IMPLEMENT_CLASS[_NULL_CREATOR][_IN] invocation outside comments, strings and preprocessor lines.
  void AddSource(const std::string& iFile, const std::string& iText);

  /// The files of each class, in the order they were added (more than one means two classes of one name).
  const std::map<std::string, std::vector<std::string>>& Files() const { return m_files; }
  const std::vector<std::string>& Unreadable() const { return m_unreadable; }

 private:
  std::map<std::string, std::vector<std::string>> m_files;
  std::vector<std::string> m_unreadable;
};
