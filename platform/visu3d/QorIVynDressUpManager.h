// The manager of a dress-up: the representation it dresses (the product bag of a 3D display).
#pragma once

#include "QorOMClassKit.h"

class QorRep;

#define QorIVynDressUpManager_OPS(X) X(HRESULT, SetDressedRep, (QorRep * iRep), (iRep))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynDressUpManager, QorBaseUnknown, QorIVynDressUpManager_OPS)
