// The update status of a representation (a 3D shape, a view stream, a background view
// representation): the atoms it is computed from, whether it needs an update, the update itself and
// the representation-reference status that records the outcome.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebUpdateStatusGatherer_OPS(X)                                                \
  /** position 1: gathers an atom (an object answering QorIZebUpdateStatusAtom), once. */ \
  X(HRESULT, AddStatusAtom, (QorBaseUnknown * iAtom), (iAtom))                            \
  /** position 2: lets an atom go. */                                                     \
  X(HRESULT, RemoveStatusAtom, (QorBaseUnknown * iAtom), (iAtom))                         \
  /** position 3: has the atoms update, then records the representation as up to date. */ \
  X(HRESULT, ApplyStatus, (unsigned char iFlag), (iFlag))                                 \
  /** position 4: true when the representation needs an update. */                        \
  X(bool, GetStatus, (unsigned char iFlag), (iFlag))                                      \
  /** position 5: records the representation as not up to date. */                        \
  X(HRESULT, SetStatus, (), ())                                                           \
  /** position 6: the notification manager of the update in progress. */                  \
  X(HRESULT, SetNotifManager, (QorBaseUnknown * iManager), (iManager))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebUpdateStatusGatherer, QorBaseUnknown, QorIZebUpdateStatusGatherer_OPS)
