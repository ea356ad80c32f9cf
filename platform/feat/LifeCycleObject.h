// The life cycle of a feature: its removal from the model.
#pragma once

#include "QorOMClassKit.h"

#define LifeCycleObject_OPS(X)                                                                     \
  /** position 1: with flag 0 (the removal of the feature itself) takes the feature out of its     \
      container (it is gone once nobody holds it). S_OK; S_FALSE when it lies in no container, and \
      for any other flag (nothing done); E_FAIL while QorOsmTestSwitches::Remove is set. */        \
  X(HRESULT, Remove, (int iFlag), (iFlag))

/// Answered by every feature of the feature stand-in.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, LifeCycleObject, QorBaseUnknown, LifeCycleObject_OPS)
