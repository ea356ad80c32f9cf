// The life cycle of a feature: its removal from the model.
#pragma once

#include "QorOMClassKit.h"

#define LifeCycleObject_OPS(X)                                                                       \
  /** position 1: takes the feature out of its container (it is gone once nobody holds it); the flag \
      is the platform's (0: plain removal). S_OK; S_FALSE when it lies in no container; E_FAIL       \
      while QorOsmTestSwitches::Remove is set. */                                                    \
  X(HRESULT, Remove, (int iFlag), (iFlag))

/// Answered by every feature of the feature stand-in.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, LifeCycleObject, QorBaseUnknown, LifeCycleObject_OPS)
