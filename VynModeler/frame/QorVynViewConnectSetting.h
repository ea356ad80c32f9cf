// The reader of the setting "VYN_VIEW_CONNECT_QMV", one for every folder that consults it (the
// annotation-set session, the 3D position and the associative plane of views).
#pragma once

#include "frame/QorVynExport.h"

/// The decimal value of the text of "VYN_VIEW_CONNECT_QMV" (as atoi reads it; 0 when the variable is
/// unset or its text does not start with a number), read anew at every call.
ExportedByVynModeler int GetViewConnectSetting();
