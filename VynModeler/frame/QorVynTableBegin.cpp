// First unit of the library: the first slot of the registration table and the module object, built
// by the library's first static initialiser.
#include "QorVynRegistration.h"

[[gnu::used, gnu::retain, gnu::section("pvkom")]] static QorOMEntry const qorVynFirstSlot = nullptr;

extern "C" QorOMEntry const __start_pvkom[];
extern "C" QorOMEntry const __stop_pvkom[];

QorOMModuleInfo QorVynRegistrationTable() { return {__start_pvkom, __stop_pvkom - 1}; }

static QorOMModule s_vynModule(QorVynRegistrationTable());

QorOMModule* QorVynModule() { return &s_vynModule; }

int QorVynModelerFrameworkMarker() { return 1; }
