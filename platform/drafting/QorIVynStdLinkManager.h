// The feature container that holds the standard features an object uses.
#pragma once

#include "QorIContainer.h"

#define QorIVynStdLinkManager_OPS(X) X(QorIContainer_var, GetVynStandardFeatCont, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynStdLinkManager, QorBaseUnknown, QorIVynStdLinkManager_OPS)
