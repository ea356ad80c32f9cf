// Rewrites docs/INTERFACES.md from the registration table of the library this program links.
//   vyn_interfaces_doc <project root> [<output file, default docs/INTERFACES.md under the root>]
// Writes nothing when a class cannot be placed; the file is replaced whole through a rename.
#include "VynInterfacesDoc.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: " << argv[0] << " <project root> [<output file>]\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path output = argc == 3 ? fs::path(argv[2]) : root / VynInterfacesDoc::kPath;

  const VynInterfacesDoc doc = VynInterfacesDoc::OfTheLibrary(root);
  for (const std::string& problem : doc.Problems()) std::cerr << "vyn_interfaces_doc: " << problem << "\n";
  if (!doc.Problems().empty()) {
    std::cerr << "vyn_interfaces_doc: " << output.string() << " left as it was\n";
    return 1;
  }

  fs::path temporary = output;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << doc.Text();
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      std::cerr << "vyn_interfaces_doc: cannot write " << temporary.string() << "\n";
      return 1;
    }
  }
  std::error_code error;
  fs::rename(temporary, output, error);
  if (error) {
    fs::remove(temporary, error);
    std::cerr << "vyn_interfaces_doc: cannot replace " << output.string() << "\n";
    return 1;
  }
  std::cout << "vyn_interfaces_doc: wrote " << output.string() << "\n";
  return 0;
}
