// The platform's precondition on MBD views: whether they count as modeler views.
#pragma once

#include "frame/QorVynExport.h"

/// True unless "MBDView_Is_Not_VYNView" is set; read once, at the first call.
ExportedByVynModeler bool QorMBDVYNView();
