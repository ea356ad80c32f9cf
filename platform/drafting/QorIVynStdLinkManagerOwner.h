// The representation of an object that carries its standard links.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynStdLinkManagerOwner_OPS(X) X(QorBaseUnknown_var, GetRepWithVynStd, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynStdLinkManagerOwner, QorBaseUnknown, QorIVynStdLinkManagerOwner_OPS)
