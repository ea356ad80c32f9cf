// A node of the redraw tree of a drawing: a redraw can run from one node down to its leaves.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIZebRedrawNode_OPS(X)                                                        \
  /** Redraws the node, then every node below it (through GetChildren), depth first. */ \
  X(HRESULT, RedrawFromCurrentToLeaf, (), ())                                           \
  /** Appends the node's children to the list (never clears it). */                     \
  X(HRESULT, GetChildren, (QorListValQorBaseUnknown_var & ioChildren), (ioChildren))    \
  /** Redraws the node itself. */                                                       \
  X(HRESULT, Redraw, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebRedrawNode, QorBaseUnknown, QorIZebRedrawNode_OPS)
