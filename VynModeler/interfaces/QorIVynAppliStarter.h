// Applicative starter of a view or capture: the contexts that follow it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynAppliStarter_OPS(X)                                                \
  /** Registers a context; S_OK, or S_FALSE when it was registered already. */    \
  X(HRESULT, RegisterContext, (const QorBaseUnknown_var& iContext), (iContext))   \
  /** Unregisters a context; S_OK, or S_FALSE when it was not registered. */      \
  X(HRESULT, UnregisterContext, (const QorBaseUnknown_var& iContext), (iContext)) \
  /** True when the object is a registered context. */                            \
  X(bool, IsContextRegistered, (const QorBaseUnknown_var& iObject), (iObject))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAppliStarter, QorBaseUnknown, QorIVynAppliStarter_OPS)
