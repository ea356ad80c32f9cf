// The platform's precondition of the full set of application keys.
#pragma once

#include "frame/QorVynExport.h"

/// True when "QOR_VYN_FULL_APP_KEYS" is set (to any value); read once, at the first call.
ExportedByVynModeler bool VynappKeysPrecond();
