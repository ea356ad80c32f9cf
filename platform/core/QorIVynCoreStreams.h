// Streams of the core's references: the stream representation of a reference, and the links between
// a view stream, its instance and its view.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCoreRefWithStream_OPS(X)                                          \
  /** position 1: the stream representation of the reference; null when none. */ \
  X(QorBaseUnknown_var, GetStreamRep, (), ())

/// Answered by references that have a stream (views, sheets, layouts, annotation sets, supplemental
/// geometry: the last one's stream is its 3D shape).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreRefWithStream, QorBaseUnknown, QorIVynCoreRefWithStream_OPS)

#define QorIVynCoreViewStream_OPS(X)                                              \
  /** position 1: the stream's single representation instance; null when none. */ \
  X(QorBaseUnknown_var, GetViewStreamInstance, (), ())

/// Answered by stream representations.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewStream, QorBaseUnknown, QorIVynCoreViewStream_OPS)

#define QorIVynCoreViewStreamInstance_OPS(X)                                                       \
  /** position 1: the reference that aggregates the stream instance (the view); null when none. */ \
  X(QorBaseUnknown_var, GetViewReference, (), ())

/// Answered by stream representation instances.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewStreamInstance, QorBaseUnknown, QorIVynCoreViewStreamInstance_OPS)
