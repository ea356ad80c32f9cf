// The layering test: reads the table of the project map and checks every include line of the
// library's files (tests included) against it.
//   vyn_layering <project map (docs/ARCHITECTURE.md)> <library root (VynModeler)>
#include "LayeringRules.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Leaves oText as it was when the file cannot be opened. An empty file is a success and gives an
// empty text.
bool ReadFile(const fs::path& path, std::string& oText) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  oText = buffer.str();
  return true;
}

}  // namespace

// Returns 2 for a wrong call, 1 for unreadable input, a bad table or any violation, and 0 when
// every check passes.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <project map> <library root>\n";
    return 2;
  }
  const fs::path map = argv[1];
  const fs::path root = argv[2];

  std::string document;
  if (!ReadFile(map, document)) {
    std::cerr << map.string() << ": cannot be read\n";
    return 1;
  }
  std::vector<std::string> errors;
  const layering::Table table = layering::ParseTable(document, errors);
  for (const std::string& error : errors) std::cerr << map.string() << ": " << error << '\n';
  // All table errors are printed before stopping, and no file is checked against a table that has
  // any.
  if (!errors.empty()) return 1;

  // Being sorted, the set gives the reports the same order on each run, and CheckFile needs that
  // order for its folder lookup.
  std::set<std::string> files;
  std::error_code failure;
  for (fs::recursive_directory_iterator it(root, failure), last; !failure && it != last; it.increment(failure)) {
    if (!it->is_regular_file()) continue;
    const std::string extension = it->path().extension().string();
    // Paths are stored relative to the root with forward slashes, the form in which include lines
    // and table folders are compared.
    if (extension == ".h" || extension == ".cpp") files.insert(it->path().lexically_relative(root).generic_string());
  }
  // A listing that broke off halfway is refused too, since a library header missing from the set
  // could pass for a system header.
  if (failure || files.empty()) {
    std::cerr << root.string() << ": no library file found\n";
    return 1;
  }

  // Folders without a row and unreadable files are counted here along with the include lines.
  int violations = 0;
  // Every folder of the library has its row, whether or not its files include another folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    const std::string folder = entry.path().filename().string();
    if (entry.is_directory() && !table.Find(folder)) {
      std::cerr << (root / folder).string() << ": folder " << folder << " has no row in the layering table\n";
      ++violations;
    }
  }
  for (const std::string& file : files) {
    std::string text;
    if (!ReadFile(root / file, text)) {
      std::cerr << (root / file).string() << ": cannot be read\n";
      ++violations;
      continue;
    }
    for (const layering::Violation& v : layering::CheckFile(table, file, text, files)) {
      std::cerr << (root / v.file).string() << ':' << v.line << ": #include \"" << v.include << "\": " << v.rule
                << '\n';
      ++violations;
    }
  }
  if (violations) {
    std::cerr << violations << " include line(s) break the layering table of " << map.string() << '\n';
    return 1;
  }
  std::cout << "layering: " << files.size() << " files keep the table of " << table.rows.size() << " folders\n";
  return 0;
}
