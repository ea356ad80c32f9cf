// The reader of the setting "VYN_VIEW_CONNECT_QMV", which several parts of the library consult.
#pragma once

#include "frame/QorVynExport.h"

/// The decimal value of the text of "VYN_VIEW_CONNECT_QMV" (as atoi reads it; 0 when the variable is
/// unset or its text does not start with a number), read anew at every call.
ExportedByVynModeler int GetViewConnectSetting();
