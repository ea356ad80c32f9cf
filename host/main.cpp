// The demo host: plays the platform's process. It loads the library as the platform does, lets the
// runtime walk the registration table, prints what the library registered, then loads the
// scenarios library and runs its scenarios on the library it loaded.
#include "VynHostRegistrationReport.h"

#include "QorOMDictionary.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

namespace {

const char kUsage[] =
    "usage: vynhost [--library PATH] [--out DIR] [--registrations]\n"
    "  --library PATH   the modeler library to load (default: the one beside the host,\n"
    "                   in the build tree or installed in ../lib)\n"
    "  --out DIR        the folder the host writes its files into (made when missing;\n"
    "                   default: the build folder's thumbnails/, for an installed host\n"
    "                   $TMPDIR/vynhost-thumbnails); a file or a place that cannot be\n"
    "                   written is refused\n"
    "  --registrations  also print every registration of the library, one line each\n";

std::string ExecutableDir() {
  char self[4096] = {0};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./vynhost");
  return dir.substr(0, dir.find_last_of('/'));
}

bool Readable(const std::string& iPath) { return access(iPath.c_str(), R_OK) == 0; }

// The library beside the host's own folder: in the build tree, or installed in ../lib.
std::string DefaultLibraryPath() {
  std::string dir = ExecutableDir();
  for (const char* relative : {VYN_HOST_LIBRARY_RELATIVE, "../lib/" VYN_HOST_LIBRARY_SONAME, VYN_HOST_LIBRARY_SONAME}) {
    std::string candidate = (std::filesystem::path(dir) / relative).lexically_normal().string();
    if (Readable(candidate)) return candidate;
  }
  return VYN_HOST_LIBRARY_SONAME;
}

// The build folder's thumbnails/ when the host runs from its build tree; else a folder of the
// temporary directory, never the working directory.
std::string DefaultOutputFolder() {
  std::filesystem::path buildFolder = std::filesystem::path(ExecutableDir()) / VYN_HOST_BUILD_FOLDER_RELATIVE;
  if (Readable((buildFolder / "CMakeCache.txt").string()))
    return (buildFolder / "thumbnails").lexically_normal().string();
  const char* temporary = std::getenv("TMPDIR");
  return std::string(temporary && *temporary ? temporary : "/tmp") + "/vynhost-thumbnails";
}

const link_map* MapOfHandle(void* iHandle) {
  link_map* map = nullptr;
  if (!iHandle || dlinfo(iHandle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
  return map;
}

// The loaded object that holds the address, or null.
const link_map* MapOfAddress(const void* iAddress) {
  Dl_info info{};
  link_map* map = nullptr;
  if (!iAddress || !dladdr1(iAddress, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP)) return nullptr;
  return map;
}

// The indexes, among the runtime's loaded modules, of the modules whose registration table lies in
// the object: a library loaded through another one brings its own modules, which are not the object's.
std::vector<int> ModulesOf(const link_map* iObject) {
  std::vector<int> modules;
  std::vector<const QorOMModule*> loaded = QorOMRuntime::LoadedModules();
  for (std::size_t m = 0; m < loaded.size(); ++m)
    if (loaded[m] && iObject && MapOfAddress(loaded[m]->Info().first) == iObject)
      modules.push_back(static_cast<int>(m));
  return modules;
}

int Refuse(const std::string& iMessage, int iExitCode = 1) {
  std::cerr << "vynhost: " << iMessage << "\n";
  return iExitCode;
}

// Why the file cannot be mapped whole, or empty when it can: the loader maps each segment of an
// ELF object from the file, and a segment that reaches past the file's end (a truncated copy) faults
// at the first touch instead of failing the load. Files that are not 64-bit ELF objects are left to
// the loader, which refuses them with its own message.
std::string TruncatedObject(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  if (!file) return std::string();
  file.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(file.tellg());
  file.seekg(0);
  Elf64_Ehdr header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::string();
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return std::string();
  const std::uint64_t tableEnd =
      header.e_phoff + static_cast<std::uint64_t>(header.e_phnum) * static_cast<std::uint64_t>(header.e_phentsize);
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phoff > size || tableEnd > size)
    return "its program headers reach past its end (" + std::to_string(size) + " bytes): the file is truncated";
  for (std::uint16_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    file.seekg(static_cast<std::streamoff>(header.e_phoff + std::uint64_t{i} * sizeof segment));
    if (!file.read(reinterpret_cast<char*>(&segment), sizeof segment))
      return "its program headers cannot be read: the file is truncated";
    if (segment.p_filesz > size || segment.p_offset > size - segment.p_filesz)
      return "its segment " + std::to_string(i) + " ends at byte " +
             std::to_string(segment.p_offset + segment.p_filesz) + ", past its end (" + std::to_string(size) +
             " bytes): the file is truncated";
  }
  return std::string();
}

// Why the host cannot write into the folder, or empty when it can; makes the folder when missing.
std::string UnwritableFolder(const std::string& iFolder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(iFolder, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return "it is not a folder";
  if (!std::filesystem::exists(status) && !std::filesystem::create_directories(iFolder, error) &&
      !std::filesystem::is_directory(iFolder))
    return "it cannot be made: " + (error ? error.message() : std::string("unknown error"));
  if (access(iFolder.c_str(), W_OK | X_OK) != 0) return "it cannot be written into";
  return std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = DefaultLibraryPath();
  std::string outputFolder = DefaultOutputFolder();
  bool fullRegistrations = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc && *argv[i + 1]) {
      library = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc && *argv[i + 1]) {
      outputFolder = argv[++i];
    } else if (std::strcmp(argv[i], "--registrations") == 0) {
      fullRegistrations = true;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "vynhost: unknown or incomplete argument \"" << argv[i] << "\"\n" << kUsage;
      return 2;
    }
  }

  if (std::string why = UnwritableFolder(outputFolder); !why.empty())
    return Refuse("cannot write into " + outputFolder + ": " + why, 2);
  if (std::string why = TruncatedObject(library); !why.empty()) return Refuse("cannot load " + library + ": " + why);

  std::string error;
  void* libraryHandle = QorOMRuntime::LoadLibrary(library.c_str(), &error);
  if (!libraryHandle) return Refuse("cannot load " + library + ": " + error);
  const link_map* libraryObject = MapOfHandle(libraryHandle);
  std::vector<int> modules = ModulesOf(libraryObject);
  if (modules.empty()) return Refuse(library + " has no registration table: it is not a modeler library");
  // The scenarios library links the modeler by its name: it runs on the loaded library only when
  // that library is the one the loader already knows by that name. Else a second copy would come in.
  void* byName = dlopen(VYN_HOST_LIBRARY_SONAME, RTLD_NOW | RTLD_NOLOAD);
  const bool knownByName = byName && MapOfHandle(byName) == libraryObject;
  if (byName) dlclose(byName);
  if (!knownByName)
    return Refuse(library + " is not known to the loader as " VYN_HOST_LIBRARY_SONAME
                            ": the scenarios, which link the modeler by that name, would not run on it");

  std::cout << "vynhost: the demo host. It loads the modeler library as the platform does, then runs on it\n"
               "the scenarios of the platform's other libraries, and tells whether each went as expected.\n"
            << "  library     "
            << (libraryObject && libraryObject->l_name && *libraryObject->l_name ? libraryObject->l_name
                                                                                 : library.c_str())
            << "\n"
            << "  output      " << outputFolder << "  (thumbnails; streams/, print/)\n";

  std::cout << "\n== Registration report\n";
  VynHostPrintRegistrationReport(std::cout, modules, fullRegistrations);

  // The scenarios library lies beside the host (build tree) or in ../lib (installed).
  std::string scenarios = "libVynHostScenarios.so";
  for (const std::string& candidate :
       {ExecutableDir() + "/../lib/libVynHostScenarios.so", ExecutableDir() + "/libVynHostScenarios.so"})
    if (Readable(candidate)) scenarios = candidate;
  void* handle = QorOMRuntime::LoadLibrary(scenarios.c_str(), &error);
  auto run = handle ? reinterpret_cast<int (*)(const char*)>(dlsym(handle, "VynHostRunScenarios")) : nullptr;
  if (!run) return Refuse("cannot load the scenarios from " + scenarios + ": " + (handle ? dlerror() : error));
  // The modeler the scenarios reach is the loaded library.
  if (MapOfAddress(dlsym(handle, "QorVynModelerFrameworkMarker")) != libraryObject)
    return Refuse("the scenarios of " + scenarios + " do not run on " + library);

  int failures = run(outputFolder.c_str());
  std::cout << "\n== "
            << (failures == 0 ? "every scenario went as expected"
                              : "scenarios that did not go as expected: " + std::to_string(failures))
            << "\n";
  return failures == 0 ? 0 : 1;
}
