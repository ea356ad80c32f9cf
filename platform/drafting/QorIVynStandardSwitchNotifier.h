// Tells an object and the views it holds that their drafting standard changed.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynStandardSwitchNotifier_OPS(X)                                            \
  X(int, NotifyStandardSwitch, (), ())                                                  \
  /* position 2 of the interface: the switch told with two arguments of the caller's */ \
  X(int, NotifyStandardSwitchWith, (void* iFirst, void* iSecond), (iFirst, iSecond))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynStandardSwitchNotifier, QorBaseUnknown, QorIVynStandardSwitchNotifier_OPS)
