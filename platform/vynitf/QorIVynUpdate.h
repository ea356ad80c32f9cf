// The update of the objects under an annotation set (and of layouts and sheets): whether an object
// needs an update, marking it as needing one, and updating it (implemented by the library).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynUpdate_OPS(X)                                                                        \
  /** position 1: true when the object needs an update for the kind. */                             \
  X(bool, NeedsUpdate, (bool iKind), (iKind))                                                       \
  /** position 2: marks the object (and what it stands for) as needing an update. */                \
  X(HRESULT, InvalidateUpdateStatus, (), ())                                                        \
  /** position 3: updates the object and what lies below it; the result of the last update pass. */ \
  X(HRESULT, Update, (bool iKind), (iKind))                                                         \
  /** position 4: the notification manager of the update in progress (kept when it answers          \
      QorIVynNotifManager); S_OK. */                                                                \
  X(HRESULT, SetNotifManager, (QorBaseUnknown * iManager), (iManager))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynUpdate, QorBaseUnknown, QorIVynUpdate_OPS)
