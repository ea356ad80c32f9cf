// First unit of the library: the first slot of the registration table and the module object, built
// by the library's first static initialiser.
#include "frame/QorVynRegistration.h"

#include <cstdint>

[[gnu::used, gnu::retain, gnu::section("pvkom")]] static QorOMEntry const qorVynFirstSlot = nullptr;

extern "C" QorOMEntry const __start_pvkom[];
extern "C" QorOMEntry const __stop_pvkom[];

// The last slot is the one just below the end of the section.
QorOMModuleInfo QorVynRegistrationTable() {
  auto end = reinterpret_cast<std::uintptr_t>(__stop_pvkom);
  return {__start_pvkom, reinterpret_cast<QorOMEntry const*>(end - sizeof(QorOMEntry))};
}

static QorOMModule s_vynModule(QorVynRegistrationTable());

QorOMModule* QorVynModule() { return &s_vynModule; }

int QorVynModelerFrameworkMarker() { return 1; }
