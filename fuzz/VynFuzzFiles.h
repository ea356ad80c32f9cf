// Files of the fuzz targets: one private folder per process, removed at exit, and whole-file
// reads and writes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace VynFuzz {

/// A private folder of this process under the temporary folder, removed at exit.
inline const std::string& Folder() {
  // Kept to the very end of the process, for the removal at exit.
  static const std::string* const folder = [] {
    auto* pattern = new std::string((std::filesystem::temp_directory_path() / "vynfuzz.XXXXXX").string());
    if (!::mkdtemp(pattern->data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return pattern;
  }();
  return *folder;
}

inline std::string ReadAll(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteAll(const std::string& iPath, const std::string& iText) {
  std::ofstream file(iPath, std::ios::binary | std::ios::trunc);
  file << iText;
  if (!file.flush()) std::abort();
}

/// Stops the run when a property does not hold: the fuzzer reports the input that broke it.
inline void Require(bool iHolds, const char* iWhat) {
  if (iHolds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", iWhat);
  std::abort();
}

}  // namespace VynFuzz
