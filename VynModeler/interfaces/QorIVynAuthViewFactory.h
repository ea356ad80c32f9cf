// Factory of authoring views; nothing in the library implements or calls it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynAuthViewFactory_OPS(X) \
  /** Makes an authoring view. */     \
  X(HRESULT, CreateAuthView, (QorBaseUnknown_var & oAuthView), (oAuthView))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAuthViewFactory, QorBaseUnknown, QorIVynAuthViewFactory_OPS)
