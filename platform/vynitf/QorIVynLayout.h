// A layout of the modeler: a component that answers it is a layout.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynLayout_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynLayout, QorBaseUnknown, QorIVynLayout_OPS)
