// Makes the applicative starter that ties a view to an associative plane.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynAssocPlaneViewStarterFactory_OPS(X)                                                     \
  /** The starter: S_OK made now, S_FALSE existing, -10050 (output unchanged) when of another kind. */ \
  X(HRESULT, CreateAppliStarter, (QorBaseUnknown_var & oStarter), (oStarter))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAssocPlaneViewStarterFactory, QorBaseUnknown,
                      QorIVynAssocPlaneViewStarterFactory_OPS)
