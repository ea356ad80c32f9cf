// Access to the applicative starter that a view or capture holds.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#include "interfaces/QorIVynAppliStarter.h"

#define QorIVynAppliStarterAccess_OPS(X)                                        \
  /** The starter held; S_OK with a null handle when there is none. */          \
  X(HRESULT, GetAppliStarter, (QorIVynAppliStarter_var & oStarter), (oStarter)) \
  /** Detaches the held starter from the object. */                             \
  X(HRESULT, UnsetAppliStarter, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAppliStarterAccess, QorBaseUnknown, QorIVynAppliStarterAccess_OPS)
