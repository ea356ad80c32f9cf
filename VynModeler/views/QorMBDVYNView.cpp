/*
 * Inverts one setting: MBD views count as modeler views unless it is on.
 */
#include "views/QorMBDVYNView.h"

#include "frame/QorVynSettings.h"

static QorVynSetting s_mbdViewIsNotVynView("MBDView_Is_Not_VYNView");

bool QorMBDVYNView() { return !s_mbdViewIsNotVynView.IsOn(); }
