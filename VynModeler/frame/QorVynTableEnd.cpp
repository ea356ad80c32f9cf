// Last unit of the library: the last slot of the registration table.
#include "frame/QorVynRegistration.h"

[[gnu::used, gnu::retain, gnu::section("pvkom")]] static QorOMEntry const qorVynLastSlot = nullptr;
