// The demo host: plays the platform's process. It loads the library as the platform does, lets the
// runtime walk the registration table, and prints what the library registered.
#include "VynHostRegistrationReport.h"

#include "QorOMDictionary.h"

#include <cstring>
#include <iostream>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::string ExecutableDir() {
  char self[4096] = {0};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./vynhost");
  return dir.substr(0, dir.find_last_of('/'));
}

// The library beside the host's own folder: in the build tree, or installed in ../lib.
std::string DefaultLibraryPath() {
  std::string dir = ExecutableDir();
  for (const char* relative : {VYN_HOST_LIBRARY_RELATIVE, "../lib/libVynModeler.so", "libVynModeler.so"}) {
    std::string candidate = dir + "/" + relative;
    if (access(candidate.c_str(), R_OK) == 0) return candidate;
  }
  return "libVynModeler.so";
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = DefaultLibraryPath();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc) {
      library = argv[++i];
    } else {
      std::cerr << "usage: vynhost [--library PATH]\n";
      return 2;
    }
  }
  std::string error;
  if (!QorOMRuntime::LoadLibrary(library.c_str(), &error)) {
    std::cerr << "cannot load " << library << ": " << error << "\n";
    return 1;
  }
  std::cout << "== Registration report\n";
  VynHostPrintRegistrationReport(std::cout);

  // The scenarios library lies beside the host (build tree) or in ../lib (installed).
  std::string scenarios = library.substr(0, library.find_last_of('/') + 1);
  for (const std::string& candidate :
       {ExecutableDir() + "/libVynHostScenarios.so", ExecutableDir() + "/../lib/libVynHostScenarios.so"})
    if (access(candidate.c_str(), R_OK) == 0) scenarios = candidate;
  void* handle = QorOMRuntime::LoadLibrary(scenarios.c_str(), &error);
  auto run = handle ? reinterpret_cast<int (*)()>(dlsym(handle, "VynHostRunScenarios")) : nullptr;
  if (!run) {
    std::cerr << "cannot load the scenarios: " << error << "\n";
    return 1;
  }
  int failures = run();
  std::cout << "\n== "
            << (failures == 0 ? "every scenario went as expected"
                              : "scenarios that did not go as expected: " + std::to_string(failures))
            << "\n";
  return failures == 0 ? 0 : 1;
}
