// The platform's visualisation contract, answered by every 2D and 3D display of an object.
#pragma once

#include "QorOMClassKit.h"

// Scene-graph types the contract names: QorRep.h, QorVisRepContext.h, QorRepPath.h (rep and pick
// paths) and the path of components of the 2D-layout library (QorPathElement.h).
class QorRep;
class QorVisRepContext;
class QorPathElement;
class QorRepPath;
class QorPickPath;
// A modification notification of the object model.
class QorNotification;

#define QorIVisu_OPS(X)                                                                                  \
  /** Builds the object's representation; the caller owns it. */                                         \
  X(QorRep*, BuildRep, (), ())                                                                           \
  /** The representation, built on demand. */                                                            \
  X(QorRep*, GiveRep, (), ())                                                                            \
  /** The representation for a display context. */                                                       \
  X(HRESULT, GiveContextualRep, (QorVisRepContext & iContext, QorRep * &oRep), (iContext, oRep))         \
  /** Reacts to a modification: 1 when handled here, 0 when not. */                                      \
  X(int, ModifyRep, (const QorNotification& iNotification), (iNotification))                             \
  /** Forgets the representation. */                                                                     \
  X(void, UnreferenceRep, (), ())                                                                        \
  /** The path of representations from the object's representation down to a picked element. */          \
  X(HRESULT, BuildRepPath, (const QorPathElement& iPath, QorRepPath& oRepPath), (iPath, oRepPath))       \
  /** The same path, built for highlighting. */                                                          \
  X(HRESULT, BuildHighlightLook, (const QorPathElement& iPath, QorRepPath& oRepPath), (iPath, oRepPath)) \
  /** The path of components that a pick designates. */                                                  \
  X(HRESULT, DecodeGraphic, (const QorPickPath& iPick, QorPathElement& oPath), (iPick, oPath))           \
  /** The representation held, or null. */                                                               \
  X(QorRep*, GetRep, (), ())                                                                             \
  /** Whether the path may be highlighted. */                                                            \
  X(HRESULT, IsHighlightValid, (QorPathElement & iPath), (iPath))                                        \
  /** Makes the given representation the one held. */                                                    \
  X(HRESULT, SetVisuRep, (QorRep * iRep), (iRep))                                                        \
  /** Marks the representation as out of date. */                                                        \
  X(void, SetRepNotUpToDate, (), ())                                                                     \
  /** Non-zero when the representation is up to date. */                                                 \
  X(int, IsRepUpToDate, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVisu, QorBaseUnknown, QorIVisu_OPS)
