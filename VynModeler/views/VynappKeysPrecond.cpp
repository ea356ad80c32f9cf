/*
 * Answers from one file-level setting object that each call shares.
 */
#include "views/VynappKeysPrecond.h"

#include "frame/QorVynSettings.h"

static QorVynSetting s_fullAppKeys("QOR_VYN_FULL_APP_KEYS");

bool VynappKeysPrecond() { return s_fullAppKeys.IsOn(); }
