// The applicative feature container of an MBD view or a supplemental geometry.
#pragma once

#include "QorIContainer.h"

#define QorIVynApplicativeContAccess_OPS(X) X(QorIContainer_var, GetApplicativeContainer, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynApplicativeContAccess, QorBaseUnknown, QorIVynApplicativeContAccess_OPS)
