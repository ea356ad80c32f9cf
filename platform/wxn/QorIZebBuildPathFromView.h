// Asked of a view by the drawing infrastructure: put into an empty path the PLM objects that own it.
#pragma once

#include "QorOMClassKit.h"
#include "QorPathElement.h"

#define QorIZebBuildPathFromView_OPS(X) X(HRESULT, BuildPathFromView, (QorPathElement * ioPath), (ioPath))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBuildPathFromView, QorBaseUnknown, QorIZebBuildPathFromView_OPS)
