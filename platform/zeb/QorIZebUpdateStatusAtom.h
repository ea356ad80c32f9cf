// One thing a representation is computed from: it tells whether the representation needs an update
// because of it, and updates what depends on it.
#pragma once

#include "QorOMClassKit.h"

/// The flag is the update kind the caller asks about (given by the update of annotation sets).
#define QorIZebUpdateStatusAtom_OPS(X)                                                        \
  /** position 1: true when the representation must be updated because of this atom. */       \
  X(bool, NeedsUpdate, (unsigned char iFlag), (iFlag))                                        \
  /** position 2: updates what depends on this atom. */                                       \
  X(HRESULT, ApplyUpdate, (unsigned char iFlag), (iFlag))                                     \
  /** position 3: completes the caller's information about the update that this atom asks. */ \
  X(HRESULT, QueryUpdateInfo, (void* ioInfo), (ioInfo))                                       \
  /** position 4: takes the notification manager of the update in progress (may be null). */  \
  X(HRESULT, SetNotifManager, (QorBaseUnknown * iManager), (iManager))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebUpdateStatusAtom, QorBaseUnknown, QorIZebUpdateStatusAtom_OPS)
