// Factory of navigation objects of the interactive modeler (implemented by the library).
#pragma once

#include "QorOMClassKit.h"

#define QorIImmNavigateFactory_OPS(X)                                                                                \
  /** position 1: makes the navigation object of an object. */                                                       \
  X(HRESULT, CreateNavigateObject, (QorBaseUnknown * iObject, QorBaseUnknown_var & oNavigate), (iObject, oNavigate)) \
  /** position 2: 1 when the object can be navigated. */                                                             \
  X(int, IsNavigable, (QorBaseUnknown * iObject), (iObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIImmNavigateFactory, QorBaseUnknown, QorIImmNavigateFactory_OPS)
